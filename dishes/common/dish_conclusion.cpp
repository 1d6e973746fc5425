#include "dishes/common/dish_conclusion.h"

#include "app/ad_bridge.h"
#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"

bool DishConclusion::beginConclusion(const char* dish) {
    if (!Layer::init())
        return false;
    AdBridge::showFullscreenAd();
    // The dish's place in the play order opens the next one.
    if (const DishRow* row = dishNamed(dish))
        lockscene = row->order;
    initCommon();
    return true;
}

kk::Ref<kk::Sprite> DishConclusion::addTitle(const char* picture, float x, float y) {
    title = addPicture(picture, x, y);
    title->runAction(pressPulse(widthRatio, heightRatio, 1000000000));
    return title;
}

namespace {
// Under next, pointing up at it, as the steps before show their next buttons.
const kk::Vec2& kParked = kFarOffScreen;
}  // namespace

// The hand is laid out pulsing with the rest, hidden: showing it later is all a frame does.
void DishConclusion::addNextButton() {
    next_button = addPicture("next.png", 972, 606);
    hand = addHand(kHandAtNext.x, kHandAtNext.y);
    hand->setVisible(false);
    hand->runAction(handPulse());
}

bool DishConclusion::showStepHint() {
    if (!hand->hasActions())
        return false;  // next was tapped: the fade is on
    hand->setVisible(true);
    return true;
}

kk::Ref<Setting_Panel> DishConclusion::addOpenPanel() {
    panel = Setting_Panel::create();
    addChild(panel);
    panel->Show_Setting_Panel();
    return panel;
}

bool DishConclusion::onTouchBegan(const kk::Touch& touch) {
    if (reach(next_button, touch)) {
        parkHand(*hand, kParked);
        onNext();
        if (auto selection = makeScreen("Level_Screen"))
            fadeToScene(selection);
    }
    return true;
}

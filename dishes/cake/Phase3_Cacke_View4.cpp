#include "dishes/cake/Phase3_Cacke_View4.h"

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "dishes/cake/cake_state.h"
#include "dishes/common/nearest_picture.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st6;

namespace {
constexpr int kRound = 1, kHeart = 2;
// Under the round cake, pointing up at it.
constexpr float kHandAt[2] = {378, 648};
}  // namespace

bool Phase3_Cacke_View4::init() {
    if (!initScreen())
        return false;
    Phase_Selection = 3;

    addPicture("kitchen_main_bg.png", 512, 384);
    addPicture("phase3_panel.png", 504, 707);
    round_cake = addPicture("phase3_round_cake.png", 381, 707);
    heart_cake = addPicture("phase3_heart.png", 613, 707);
    panel_hand = addHand(kHandAt[0], kHandAt[1]);
    panel_hand->runAction(handPulse());

    panel = Setting_Panel::addGathered(*this);
    st6 = panel;
    return true;
}

bool Phase3_Cacke_View4::onTouchBegan(const kk::Touch& touch) {
    if (is_open_cacke_panel)
        return true;
    // The hand shows the round cake, but either shape is taken; a finger beside one, or
    // between the two, takes the nearer.
    const kk::Ref<kk::Sprite> cakes[2] = {heart_cake, round_cake};
    const int picked =
        nearestPicture(cakes, 2, touch.location, widthRatio, heightRatio, kFingerMargin);
    if (picked >= 0) {
        const int shape = picked == 0 ? kHeart : kRound;
        tap_sound();
        panel_hand->setPosition(at(-10000, -1000));
        cacke_choose = shape;  // the decorations read it while they are built
        changeScene(makeScreen("Phase3_Cacke_View5"));
    }
    return true;
}

bool Phase3_Cacke_View4::showStepHint() {
    if (is_open_cacke_panel)
        return false;  // a backdrop: the decorations guide
    parkHand(*panel_hand, at(-10000, -1000));
    panel_hand->setPosition(at(kHandAt[0], kHandAt[1]));
    panel_hand->setRotation(0);
    panel_hand->runAction(handPulseShown());
    return true;
}

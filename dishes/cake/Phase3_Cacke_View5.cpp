#include "dishes/cake/Phase3_Cacke_View5.h"

#include <cstdio>

#include "app/embedded_layer.h"
#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "dishes/cake/cake_state.h"
#include "dishes/common/nearest_picture.h"
#include "engine/log.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Phase3_Cacke_View4> cak1;
kk::WeakRef<Setting_Panel> st5;

namespace {

// Left column 1 to 4 from the top, right column 5 to 8.
constexpr float kChoiceAt[9][2] = {{0, 0},     {330, 609}, {334, 468}, {346, 319}, {349, 173},
                                   {674, 609}, {684, 468}, {689, 319}, {711, 173}};
constexpr int kRound = 1, kHeart = 2;
// The hand that comes back points down into the middle of the first choice.
constexpr float kHandAt[3] = {330, 659, 180};
const kk::Vec2& kParked = kFarOffScreen;

}  // namespace

bool Phase3_Cacke_View5::init() {
    if (!initScreen())
        return false;
    Phase_Selection = 3;

    backdrop = embedLayer<Phase3_Cacke_View4>(*this, {-10000, -10000});
    if (!backdrop)
        return false;
    cak1 = backdrop;
    is_open_cacke_panel = true;  // stays set until the dish starts again

    panel_bg = addPicture("phase3_panel_bg.png", 512, 384);
    for (int i = 1; i <= 8; ++i) positions[i] = at(kChoiceAt[i][0], kChoiceAt[i][1]);
    const char* format = cacke_choose == kRound   ? "phase3_round_choice_%d.png"
                         : cacke_choose == kHeart ? "phase3_heart_choice_%d.png"
                                                  : nullptr;
    auto& choices = cacke_choose == kRound ? round_choices : heart_choices;
    for (int i = 1; format && i <= 8; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, format, i);
        auto choice = kk::Sprite::create(name);
        choice->setScale(widthRatio, heightRatio);
        choice->setPosition(positions[i]);
        choice->setTag(i);
        addChild(choice);
        choices[i] = choice;
    }

    panel = Setting_Panel::addGathered(*this);
    st5 = panel;
    // None shows at first; it comes back like any step's hand, over the choices.
    hand = addHand(0, 0);
    hand->setPosition(kParked);
    return true;
}

bool Phase3_Cacke_View5::onTouchBegan(const kk::Touch& touch) {
    // The choice under the finger, or the nearest within a finger's margin: a finger
    // between two choices takes one, not both.
    const kk::Ref<kk::Sprite>* choices = cacke_choose == kRound   ? round_choices
                                         : cacke_choose == kHeart ? heart_choices
                                                                  : nullptr;
    if (!choices)
        return true;
    const int i =
        nearestPicture(choices + 1, 8, touch.location, widthRatio, heightRatio, kFingerMargin) + 1;
    if (i >= 1) {
        parkHand(*hand, kParked);
        backdrop->tap_sound();
        cacke_tag = choices[i]->tag();
        kk::log("Cacke Tag=======%d", cacke_tag);
        changeScene(makeScreen("Phase3_Cacke_View6"));
    }
    return true;
}

bool Phase3_Cacke_View5::showStepHint() {
    if (!round_choices[1] && !heart_choices[1])
        return false;  // no shape chosen: nothing to choose from
    parkHand(*hand, kParked);
    hand->setPosition(at(kHandAt[0], kHandAt[1]));
    hand->setRotation(kHandAt[2]);
    hand->runAction(handPulseShown());
    return true;
}

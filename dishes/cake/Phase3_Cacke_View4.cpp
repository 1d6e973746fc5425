#include "dishes/cake/Phase3_Cacke_View4.h"

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st6;

namespace {
constexpr int kRound = 1, kHeart = 2;
}  // namespace

bool Phase3_Cacke_View4::init() {
    if (!Layer::init())
        return false;
    initCommon();
    Phase_Selection = 3;

    addPicture("kitchen_main_bg.png", 512, 384);
    addPicture("phase3_panel.png", 504, 707);
    round_cake = addPicture("phase3_round_cake.png", 381, 707);
    heart_cake = addPicture("phase3_heart.png", 613, 707);
    panel_hand = addPicture("hand.png", 378, 648);  // under the round cake
    panel_hand->runAction(handPulse());

    panel = Setting_Panel::addGathered(*this);
    st6 = panel;
    return true;
}

bool Phase3_Cacke_View4::onTouchBegan(const kk::Touch& touch) {
    if (is_open_cacke_panel)
        return true;
    // The hand shows the round cake, but either shape is taken.
    int shape = 0;
    if (hit(heart_cake, touch))
        shape = kHeart;
    else if (hit(round_cake, touch))
        shape = kRound;
    if (shape) {
        tap_sound();
        panel_hand->setPosition(at(-10000, -1000));
        cacke_choose = shape;  // the decorations read it while they are built
        changeScene(makeScreen("Phase3_Cacke_View5"));
    }
    return true;
}

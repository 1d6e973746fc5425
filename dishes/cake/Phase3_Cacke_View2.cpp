#include "dishes/cake/Phase3_Cacke_View2.h"

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "dishes/cake/cake_state.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st13;

namespace {

// The smoother looks, in the batter picture's own unscaled space; each also takes the
// batter's factor itself, so it is drawn at the square of it.
struct Look {
    const char* picture;
    float x, y;
};
constexpr Look kLooks[] = {
    {"phase3_mixing_2.png", 157, 81},
    {"phase3_mixing_3.png", 159, 90},
    {"phase3_mixing_4.png", 161, 98},
};
// A tap counts on the batter and in the bowl under the rim (as drawn), where the hand's
// fingertip rests on its back edge; at the twentieth the hand shows at the next button
// with a pulse of its own, and later taps leave it away.
constexpr MixingRow kMixing{{10, 15, 17},
                            20,
                            /*doneAgain*/ false,
                            /*pulseWhenDone*/ true,
                            /*turnsBatter*/ false,
                            {-10000, -10000},
                            {519, 411},
                            {513, 286, 200, 77}};

}  // namespace

bool Phase3_Cacke_View2::init() {
    if (!initScreen())
        return false;
    Phase_Selection = 3;

    addPicture("kitchen_zoom_view.png", 512, 384);
    next_button = addNextButton();
    addPicture("phase3_zoom_back_bowl.png", 513, 241);
    const float factor = (widthRatio + heightRatio) * 0.8f / 2;
    batter = kk::Sprite::create("phase3_mixing_1.png");
    batter->setPosition(at(509, 249));
    batter->setScale(factor);
    addChild(batter);
    kk::Ref<kk::Sprite>* looks[] = {&mixing_2, &mixing_3, &mixing_4};
    for (int k = 0; k < 3; ++k) {
        auto look = kk::Sprite::create(kLooks[k].picture);
        look->setPosition(kLooks[k].x, kLooks[k].y);
        look->setScale(factor);
        look->setOpacity(0);
        batter->addChild(look);
        *looks[k] = look;
    }
    addPicture("phase3_zoom_bowl_shadow.png", 519, 177);
    addPicture("phase3_zoom_up_bowl.png", 514, 239);
    hand = addHand(519, 411);
    hand->setRotation(180);
    hand->runAction(handPulse());
    startMixing(kMixing, hand, {mixing_2, mixing_3, mixing_4});

    panel = Setting_Panel::addGathered(*this, 1000);
    st13 = panel;
    return true;
}

bool Phase3_Cacke_View2::onTouchBegan(const kk::Touch& touch) {
    if (nextTapped(touch)) {
        // The kitchen reads these while it is built.
        cacke_tool_selection = 1;
        cacke_panel_selection = 2;
        changeScene(makeScreen("Phase3_Cacke_View"));
    }
    mixTouchBegan(touch);
    return true;
}

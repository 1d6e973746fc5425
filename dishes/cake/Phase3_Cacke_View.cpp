#include "dishes/cake/Phase3_Cacke_View.h"

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st3;

namespace {

struct Picture {
    const char* file;
    float x, y;
    float factor;
};
// What the mixing left on the counter, and what the oven left.
constexpr Picture kBatterBowl[] = {{"phase3_dwn_bowl.png", 493, 340, 1},
                                   {"phase3_mixing_4.png", 491, 339, 0.6f},
                                   {"phase3_bowl_shadow.png", 498, 248, 1},
                                   {"phase3_up_bowl.png", 493, 342, 1}};
constexpr Picture kBakedCake[] = {
    {"back.png", 495, 306, 1}, {"phase3_oven_back_3.png", 492, 334, 1}, {"up.png", 494, 295, 1}};
// Under the tool that is next, by cacke_panel_selection (1 bowl, 2 oven, 3 cake).
constexpr float kHandAt[4][2] = {{0, 0}, {307, 651}, {509, 651}, {723, 651}};

}  // namespace

bool Phase3_Cacke_View::init() {
    if (!Layer::init())
        return false;
    initCommon();
    Phase_Selection = 3;

    addPicture("kitchen_main_bg.png", 512, 384);
    addPicture("phase3_panel.png", 504, 707);
    bowl_tool = addPicture("phase3_bowl.png", 302, 707);
    cake_tool = addPicture("phase3_cake.png", 721, 707);
    oven_tool = addPicture("phase3_oven.png", 518, 707);

    // Each result shows once: this build takes it off the counter for the next one.
    if (cacke_tool_selection == 1) {
        for (const Picture& p : kBatterBowl) addPicture(p.file, p.x, p.y, p.factor);
        cacke_tool_selection = 0;
    } else if (cacke_tool_selection == 2) {
        for (const Picture& p : kBakedCake) addPicture(p.file, p.x, p.y, p.factor);
        cacke_tool_selection = 0;
    }

    panel = Setting_Panel::addGathered(*this);
    st3 = panel;

    // Added last, so it is drawn over the panel.
    panel_hand = kk::Sprite::create("hand.png");
    panel_hand->setScale(widthRatio, heightRatio);
    addChild(panel_hand);
    const int step = cacke_panel_selection;
    if (step >= 1 && step <= 3)
        panel_hand->setPosition(at(kHandAt[step][0], kHandAt[step][1]));
    panel_hand->runAction(handPulse());
    return true;
}

bool Phase3_Cacke_View::onTouchBegan(const kk::Touch& touch) {
    if (reach(bowl_tool, touch) && cacke_panel_selection == 1) {
        tap_sound();
        panel_hand->setPosition({-1000, -1000});
        changeScene(makeScreen("Phase3_Cacke_View1"));
    } else if (reach(oven_tool, touch) && cacke_panel_selection == 2) {
        tap_sound();
        changeScene(makeScreen("Phase3_Cacke_View3"));
    } else if (reach(cake_tool, touch) && cacke_panel_selection == 3) {
        tap_sound();
        changeScene(makeScreen("Phase3_Cacke_View4"));
    }
    return true;
}

bool Phase3_Cacke_View::showStepHint() {
    const int step = cacke_panel_selection;
    if (step < 1 || step > 3)
        return false;
    panel_hand->setPosition(at(kHandAt[step][0], kHandAt[step][1]));
    return true;
}

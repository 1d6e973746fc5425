#include "dishes/softy/Phase_4_Softy_Cup_View.h"

#include <string>

#include "app/embedded_layer.h"
#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st10;
kk::WeakRef<Phase_4_Softy_Cup_View> cup, cup1, cup2, cup3;

namespace {
// Where the hand waits at each step (1 to 4); step 4 puts it off the screen.
constexpr float kHandAt[5][2] = {{0, 0}, {305, 640}, {519, 640}, {717, 640}, {-1000, -10000}};
}  // namespace

bool Phase_4_Softy_Cup_View::init() {
    if (!Layer::init()) return false;
    initCommon();
    Phase_Selection = 4;

    addPicture("kitchen_main_bg.png", 512, 384);
    addPicture("phase3_panel.png", 504, 707);
    mixing_tool = addPicture("mixing.png", 302, 707);
    softy_tool_icon = addPicture("softy.png", 518, 707, 0.5f);
    decoration_tool_icon = addPicture("decoration.png", 721, 707);
    if (softy_tool == 1)
        addPicture("phase4_softy_choose_" + std::to_string(softy_tag) + ".png", 512, 384);
    if (decoration_tool == 1)
        addPicture("phase4_decoration_" + std::to_string(decoration_tag) + ".png", 522, 418);

    const int step = softy_tool_Selection;
    panel_hand = kk::Sprite::create("hand.png");
    panel_hand->setScale(widthRatio, heightRatio);
    if (step >= 1 && step <= 4) panel_hand->setPosition(at(kHandAt[step][0], kHandAt[step][1]));
    addChild(panel_hand);

    next_button = addPicture("next.png", 972, 606);
    next_button->setOpacity(0);
    if (step == 4) {
        next_button->setOpacity(255);
        auto finished = addPicture("Phase4_softy_conclusion.png", 543, 600);
        finished->runAction(pressPulse(widthRatio, heightRatio, 1000000000));
    }
    panel_hand->runAction(handPulse());

    panel = Setting_Panel::addGathered(*this);
    st10 = panel;
    return true;
}

bool Phase_4_Softy_Cup_View::onTouchBegan(const kk::Touch& touch) {
    if (reach(mixing_tool, touch) && softy_tool_Selection == 1) {
        tap_sound();
        panel_hand->setPosition(at(-1000, -1000));
        changeScene(makeScreen("Phase_4_Softy_Cup_View3"));
    } else if (reach(softy_tool_icon, touch) && softy_tool_Selection == 2) {
        tap_sound();
        panel_hand->setPosition(at(-1000, -10000));
        softy_tool_icon->runAction(pressSequence(widthRatio, heightRatio));
        changeScene(makeScreen("Phase_4_Softy_Cup_View1"));
    } else if (reach(decoration_tool_icon, touch) && softy_tool == 1 &&
               softy_tool_Selection == 3) {
        tap_sound();
        panel_hand->setPosition(at(-1000, -10000));
        decoration_tool_icon->runAction(pressSequence(widthRatio, heightRatio));
        changeScene(makeScreen("Phase_4_Softy_Cup_View2"));
    }
    if (reach(next_button, touch) && next_button->opacity() == 255) {
        tap_sound();
        fadeToScene(makeScreen("Level_Screen"));
    }
    return true;
}

bool Phase_4_Softy_Cup_View::showStepHint() {
    const int step = softy_tool_Selection;
    if (step == 4) {
        panel_hand->setRotation(0);
        panel_hand->setPosition(at(980, 540));
    } else if (step >= 1 && step <= 3) {
        panel_hand->setPosition(at(kHandAt[step][0], kHandAt[step][1]));
    } else {
        return false;
    }
    return true;
}

kk::Ref<Phase_4_Softy_Cup_View> embedSoftyHub(kk::Node& stepScene, kk::Vec2 hand) {
    return embedLayer(stepScene, hand, &Phase_4_Softy_Cup_View::back_Touch_off);
}

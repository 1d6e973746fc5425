#include "dishes/tikki/Phase5_Salmon_Tikki_View.h"

#include "app/embedded_layer.h"
#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st12;

namespace {

// Step 1 to 4 (slot 0 unused): the tool's picture and place, where the hand waits under
// it, and the scene the tool opens.
struct Tool {
    const char* picture;
    float x, y;
    float handX, handY;
    const char* opens;
};
constexpr Tool kTools[5] = {
    {nullptr, 0, 0, 0, 0, nullptr},
    {"Phase5_panal_onion_cutting.png", 240, 707, 227, 640, "Phase5_Salmon_Tikki_View1"},
    {"Phase5_panal_cutter.png", 406, 707, 390, 640, "Phase5_Salmon_Tikki_View2"},
    {"Phase5_panal_right_laddu-.png", 600, 707, 600, 640, "Phase5_Salmon_Tikki_View3"},
    {"Phase5_panal_gas.png", 768, 707, 757, 640, "Phase5_Salmon_Tikki_View5"},
};

}  // namespace

bool Phase5_Salmon_Tikki_View::init() {
    if (!Layer::init())
        return false;
    initCommon();

    addPicture("kitchen_main_bg.png", 512, 384);
    addPicture("phase1_panel.png", 504, 707);
    for (int t = 1; t <= 4; ++t) tools[t] = addPicture(kTools[t].picture, kTools[t].x, kTools[t].y);

    panel_hand = addPicture("hand.png", 0, 0);
    panel_hand->runAction(handPulse());
    const int step = tikki_panel_selection;
    if (step >= 1 && step <= 4)
        panel_hand->setPosition(at(kTools[step].handX, kTools[step].handY));

    panel = Setting_Panel::addGathered(*this);
    st12 = panel;
    return true;
}

bool Phase5_Salmon_Tikki_View::onTouchBegan(const kk::Touch& touch) {
    for (int t = 1; t <= 4; ++t) {
        if (hit(tools[t], touch) && tikki_panel_selection == t) {
            tap_sound();
            changeScene(makeScreen(kTools[t].opens));
            break;
        }
    }
    return true;
}

kk::Ref<Phase5_Salmon_Tikki_View> embedTikkiHub(kk::Node& stepScene, kk::Vec2 hand, bool touchOff) {
    return embedLayer(stepScene, hand,
                      touchOff ? &Phase5_Salmon_Tikki_View::tikki_back_touch_off : nullptr);
}

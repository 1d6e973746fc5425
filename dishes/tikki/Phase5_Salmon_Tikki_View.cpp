/*
 * Defines the tikki kitchen as one constant table of four tools, which the shared hub code turns
 * into a screen. The same class serves as the full kitchen and as the backdrop inside step scenes.
 * Whichever instance initialises last owns the panel that the global weak reference points to.
 */
#include "dishes/tikki/Phase5_Salmon_Tikki_View.h"

#include "app/embedded_layer.h"
#include "app/game_state.h"
#include "dishes/tikki/tikki_state.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st12;

namespace {

// The hand waits under the tool of tikki_panel_selection; a touch counts on a tool only.
constexpr HubRow kTikkiHub{0,
                           "phase1_panel.png",
                           &tikki_panel_selection,
                           {{{"Phase5_panal_onion_cutting.png", 240, 707, 1},
                             1,
                             227,
                             640,
                             "Phase5_Salmon_Tikki_View1",
                             nullptr,
                             ToolHand::Stays,
                             0,
                             0,
                             false},
                            {{"Phase5_panal_cutter.png", 406, 707, 1},
                             2,
                             390,
                             640,
                             "Phase5_Salmon_Tikki_View2",
                             nullptr,
                             ToolHand::Stays,
                             0,
                             0,
                             false},
                            {{"Phase5_panal_right_laddu-.png", 600, 707, 1},
                             3,
                             600,
                             640,
                             "Phase5_Salmon_Tikki_View3",
                             nullptr,
                             ToolHand::Stays,
                             0,
                             0,
                             false},
                            {{"Phase5_panal_gas.png", 768, 707, 1},
                             4,
                             757,
                             640,
                             "Phase5_Salmon_Tikki_View5",
                             nullptr,
                             ToolHand::Stays,
                             0,
                             0,
                             false}},
                           4,
                           {},
                           0,
                           /*fingerMargin*/ false,
                           /*handOverPanel*/ false,
                           /*guides*/ false,
                           0,
                           {0, 0},
                           {}};

}  // namespace

// The table holds the address of the step variable, not a copy, so the step scenes move the
// kitchen on by writing that variable before they create it. With step 2, for example, the
// matching row is the cutter at x 406, with its hand at (390, 640) and the second step scene as
// its target. The fourth tool opens View5 because View4 is entered directly from View3's next
// button.
bool Phase5_Salmon_Tikki_View::init() {
    if (!buildHub(kTikkiHub))
        return false;
    // Set only after a successful build, so a failed one leaves the previous reference as it was.
    st12 = panel;
    return true;
}

// The hand position is not scaled by the screen ratios; step scenes pass far negative points to
// keep this hand out of sight. Callers check the result for null before using the hub.
kk::Ref<Phase5_Salmon_Tikki_View> embedTikkiHub(kk::Node& stepScene, kk::Vec2 hand, bool touchOff) {
    // A null member pointer stands for no call; the method passed otherwise has an empty body, so
    // it changes nothing in the hub.
    return embedLayer(stepScene, hand,
                      touchOff ? &Phase5_Salmon_Tikki_View::tikki_back_touch_off : nullptr);
}

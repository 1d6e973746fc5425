/*
 * Describes the softy kitchen as one constant table and lets the shared hub build and run it.
 * Progress comes from the softy state variables, which the step scenes write: leaving the mixing
 * sets softy_tool_Selection to 2, a flavour sets it to 3 and a decoration to 4.
 */
#include "dishes/softy/Phase_4_Softy_Cup_View.h"

#include "app/embedded_layer.h"
#include "app/game_state.h"
#include "dishes/softy/softy_state.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st10;
// The flavour scene writes cup, the batter cup1, the mixing cup2 and the decoration cup3.
kk::WeakRef<Phase_4_Softy_Cup_View> cup, cup1, cup2, cup3;

namespace {

// The hand waits under the tool of softy_tool_Selection; at 4 the softy is finished.
constexpr HubRow kSoftyHub{
    4,
    "phase3_panel.png",
    &softy_tool_Selection,
    {{{"mixing.png", 302, 707, 1},
      1,
      305,
      640,
      "Phase_4_Softy_Cup_View3",
      nullptr,
      ToolHand::OffDesign,
      -1000,
      -1000,
      false},
     {{"softy.png", 518, 707, 0.5f},
      2,
      519,
      640,
      "Phase_4_Softy_Cup_View1",
      nullptr,
      ToolHand::OffDesign,
      -1000,
      -10000,
      true},
     // The decoration waits for a flavour.
     {{"decoration.png", 721, 707, 1},
      3,
      717,
      640,
      "Phase_4_Softy_Cup_View2",
      &softy_tool,
      ToolHand::OffDesign,
      -1000,
      -10000,
      true}},
    3,
    {{&softy_tool, 1, false, &softy_tag, {{"phase4_softy_choose_", 512, 384, 1}}, 1},
     {&decoration_tool, 1, false, &decoration_tag, {{"phase4_decoration_", 522, 418, 1}}, 1}},
    2,
    /*fingerMargin*/ true,
    /*handOverPanel*/ false,
    /*guides*/ true,
    4,
    {-1000, -10000},
    {"Phase4_softy_conclusion.png", 543, 600, 1}};

}  // namespace

bool Phase_4_Softy_Cup_View::init() {
    if (!buildHub(kSoftyHub))
        return false;
    // The shared tools array is read from index 1, in step with the tool numbers in kSoftyHub; it
    // is filled only once buildHub has succeeded.
    mixing_tool = tools[1];
    softy_tool_icon = tools[2];
    decoration_tool_icon = tools[3];
    st10 = panel;
    return true;
}

kk::Ref<Phase_4_Softy_Cup_View> embedSoftyHub(kk::Node& stepScene, kk::Vec2 hand) {
    return embedLayer(stepScene, hand, &Phase_4_Softy_Cup_View::back_Touch_off);
}

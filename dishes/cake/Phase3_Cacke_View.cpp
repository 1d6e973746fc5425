#include "dishes/cake/Phase3_Cacke_View.h"

#include "app/game_state.h"
#include "dishes/cake/cake_state.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st3;

namespace {

// The hand waits under the tool of cacke_panel_selection (1 bowl, 2 oven, 3 cake), drawn
// over the panel; on the counter, what the mixing left (the bowl of batter) or what the
// oven left (the baked cake in its tin).
constexpr HubRow kCakeHub{
    3,
    "phase3_panel.png",
    &cacke_panel_selection,
    {{{"phase3_bowl.png", 302, 707, 1},
      1,
      307,
      651,
      "Phase3_Cacke_View1",
      nullptr,
      ToolHand::OffScreen,
      -1000,
      -1000,
      false},
     {{"phase3_cake.png", 721, 707, 1},
      3,
      723,
      651,
      "Phase3_Cacke_View4",
      nullptr,
      ToolHand::Stays,
      0,
      0,
      false},
     {{"phase3_oven.png", 518, 707, 1},
      2,
      509,
      651,
      "Phase3_Cacke_View3",
      nullptr,
      ToolHand::Stays,
      0,
      0,
      false}},
    3,
    {{&cacke_tool_selection,
      1,
      true,
      nullptr,
      {{"phase3_dwn_bowl.png", 493, 340, 1},
       {"phase3_mixing_4.png", 491, 339, 0.6f},
       {"phase3_bowl_shadow.png", 498, 248, 1},
       {"phase3_up_bowl.png", 493, 342, 1}},
      4},
     {&cacke_tool_selection,
      2,
      true,
      nullptr,
      {{"back.png", 495, 306, 1}, {"phase3_oven_back_3.png", 492, 334, 1}, {"up.png", 494, 295, 1}},
      3}},
    2,
    /*fingerMargin*/ true,
    /*handOverPanel*/ true,
    /*guides*/ true,
    0,
    {0, 0},
    {}};

}  // namespace

bool Phase3_Cacke_View::init() {
    if (!buildHub(kCakeHub))
        return false;
    bowl_tool = tools[1];
    oven_tool = tools[2];
    cake_tool = tools[3];
    st3 = panel;
    return true;
}

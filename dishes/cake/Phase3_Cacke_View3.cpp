/*
 * Bakes the cake through one-shot timers started from the shared oven's hooks. doorOpened() leads
 * to cake_action, which fills the oven and asks for the door to close; switchedOn() leads to
 * cake_status_action, which starts the oven and times both later looks. The sprites are all built
 * in init, so a stage appears by a change of opacity alone.
 */
#include "dishes/cake/Phase3_Cacke_View3.h"

#include "app/game_state.h"
#include "app/screen_registry.h"
#include "dishes/cake/cake_state.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st7;

using View3 = Phase3_Cacke_View3;

namespace {

struct TinPicture {
    const char* picture;
    float x, y;
};
// The tin and what is in it, drawn in this order behind the door.
constexpr TinPicture kTinBack{"back.png", 439, 274};
constexpr TinPicture kStages[3] = {{"phase3_oven_back_1.png", 439, 274},
                                   {"phase3_oven_back_2.png", 439, 276},
                                   {"phase3_oven_back_3.png", 439, 279}};
constexpr TinPicture kTinFront{"up.png", 439, 264};
// The last two delays both count from cake_status_action, not from each other: the half-risen cake
// shows 1 s after the oven starts and the baked one at 2 s, which is 3 s after the switch is
// tapped.
constexpr float kFillAfter = 1.0f, kStartAfter = 1.0f, kHalfRisenAfter = 1.0f, kBakedAfter = 2.0f;

}  // namespace

bool Phase3_Cacke_View3::init() {
    if (!initScreen())
        return false;
    Phase_Selection = 3;
    addOvenBackdrop();
    tin_back = addMarker(kTinBack.picture, kTinBack.x, kTinBack.y);
    // Same order as kStages: index k pairs a member with its picture, so both lists must change
    // together.
    kk::Ref<kk::Sprite>* stages[] = {&raw_batter, &half_risen, &baked_cake};
    for (int k = 0; k < 3; ++k)
        *stages[k] = addMarker(kStages[k].picture, kStages[k].x, kStages[k].y);
    tin_front = addMarker(kTinFront.picture, kTinFront.x, kTinFront.y);
    addDoor();
    addSwitchAndHand();
    panel = Setting_Panel::addGathered(*this);  // after every picture
    st7 = panel;
    return true;
}

// ---- what the shared oven hands over ------------------------------------------------------

void Phase3_Cacke_View3::nextTapped() {
    // The kitchen reads these while it is built.
    cacke_tool_selection = 2;
    cacke_panel_selection = 3;
    panel->Hide_Setting_Panel();
    changeScene(makeScreen("Phase3_Cacke_View"));
}

void Phase3_Cacke_View3::doorOpened() {
    scheduleOnce(&View3::cake_action, kFillAfter);
}

void Phase3_Cacke_View3::switchedOn() {
    scheduleOnce(&View3::cake_status_action, kStartAfter);
}

// ---- callbacks --------------------------------------------------------------------------

void Phase3_Cacke_View3::cake_action(float) {
    tin_back->setOpacity(255);
    raw_batter->setOpacity(255);
    tin_front->setOpacity(255);
    closeDoorSoon();
}

void Phase3_Cacke_View3::cake_status_action(float) {
    startOven();
    scheduleOnce(&View3::cake_status_change, kHalfRisenAfter);
    scheduleOnce(&View3::cake_status_change1, kBakedAfter);
}

void Phase3_Cacke_View3::cake_status_change(float) {
    oven->setPicture("hot_oven.png");
    half_risen->setOpacity(255);
}

void Phase3_Cacke_View3::cake_status_change1(float) {
    oven->setPicture("hot_oven.png");
    baked_cake->setOpacity(255);
    pointAtBakedSwitch();
    // The shared oven learns that the bake is over through ovenBaked(), which returns this flag.
    cake_baked = true;
}

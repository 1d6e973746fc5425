/*
 * Chains the baking step out of delayed callbacks hung on the events of the shared OvenScene. An
 * opened door leads to pizza_action, which shows the unbaked pizza and has the door closed again.
 * An on tap leads to pizza_status_action, which starts the oven and in turn schedules
 * pizza_status_change. That last step swaps the pictures and sets the flag that ovenBaked()
 * reports back to the shared scene.
 */
#include "dishes/pizza/Phase1_Pizza_View1.h"

#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"

using View1 = Phase1_Pizza_View1;

namespace {
constexpr float kPizza[2] = {427, 296};
// The hand over the switch once the pizza is baked.
constexpr float kHandAtSwitch[2] = {788, 443};
constexpr float kHandAtSwitchRotation = -90;
// The last two add up: the pizza is baked 1 + 3 = 4 seconds after the on tap.
constexpr float kFillAfter = 1.0f, kStartAfter = 1.0f, kBakedAfter = 3.0f;
}  // namespace

bool Phase1_Pizza_View1::init() {
    if (!initScreen())
        return false;
    addOvenBackdrop();
    addDoor();
    pizza = addMarker("pizza_1.png", kPizza[0], kPizza[1]);
    addSwitchAndHand();
    panel = Setting_Panel::addGathered(*this);  // after every picture
    return true;
}

// ---- what the shared oven hands over ------------------------------------------------------

void Phase1_Pizza_View1::nextTapped() {
    // When no scene comes back, the oven simply stays on screen.
    if (auto next = makeScreen("Phase1_Pizza_View2"))
        changeScene(next);
}

void Phase1_Pizza_View1::doorOpened() {
    scheduleOnce(&View1::pizza_action, kFillAfter);
}

void Phase1_Pizza_View1::switchedOn() {
    scheduleOnce(&View1::pizza_status_action, kStartAfter);
}

// ---- callbacks --------------------------------------------------------------------------

void Phase1_Pizza_View1::pizza_action(float) {
    pizza->setOpacity(255);
    closeDoorSoon();
}

void Phase1_Pizza_View1::pizza_status_action(float) {
    startOven();
    scheduleOnce(&View1::pizza_status_change, kBakedAfter);
}

void Phase1_Pizza_View1::pizza_status_change(float) {
    oven->setPicture("hot_oven.png");
    pizza->setPicture("pizza_2.png");
    pointAtBakedSwitch();
    pizza_baked = true;
}

void Phase1_Pizza_View1::pulseAtBakedSwitch() {
    parkTheHand();
    hand->setPosition(at(kHandAtSwitch[0], kHandAtSwitch[1]));
    hand->setRotation(kHandAtSwitchRotation);
    // Unlike the other hints, this pulse keeps the ratio scale.
    hand->runAction(pressPulse(widthRatio, heightRatio, 100000));
}

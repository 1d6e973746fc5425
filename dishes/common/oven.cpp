/*
 * Drives the oven from tap to tap with four flags, the dish's ovenBaked() and the opacity of
 * pictures laid out at the start: a tap changes which of them are drawn and creates none.
 * onTouchBegan sets flags and calls the dish's hooks, whose scheduled callbacks come back through
 * closeDoorSoon, startOven and pointAtBakedSwitch. step() works out from the same state what
 * answers next, and pointAtStep puts the hand there. The three layout methods must run before the
 * first touch, since the handlers use the pictures without a null check.
 */
#include "dishes/common/oven.h"

#include "app/scene_helpers.h"
#include "menus/Setting_Panel.h"

namespace {

// Design points shared by both ovens.
constexpr float kBackdrop[2] = {512, 384};
constexpr float kClosedDoor[2] = {438, 354};
constexpr float kOpenDoor[2] = {2.83f, 365};
constexpr float kDoorProbe[2] = {629, 342};
constexpr float kOffSwitch[2] = {741, 435};
constexpr float kOnSwitch[2] = {739, 433};
constexpr float kBar[2] = {740, 356};
constexpr float kBarEnd[2] = {740, 220};
constexpr float kBarSlide = 5.0f;
constexpr float kNext[2] = {972, 606};

// Where the hand points at each step: design point and rotation.
struct HandSpot {
    float x, y, rotation;
};
// The same point as kDoorProbe, so the hand marks a spot that touchesDoor accepts; the two have to
// move together.
constexpr HandSpot kAtDoor{629, 342, 0};
constexpr HandSpot kAtSwitch{788, 443, -90};
constexpr HandSpot kAtNext{kHandAtNext.x, kHandAtNext.y, 0};

const kk::Vec2& kParked = kFarOffScreen;

}  // namespace

// ---- layout -----------------------------------------------------------------------------

void OvenScene::addOvenBackdrop() {
    addPicture("kitchen_zoom_view.png", kBackdrop[0], kBackdrop[1]);
    oven = addPicture("cold_oven.png", kBackdrop[0], kBackdrop[1]);
}

void OvenScene::addDoor() {
    close_door = addPicture("close_door.png", kClosedDoor[0], kClosedDoor[1]);
    open_door = addMarker("open_door.png", kOpenDoor[0], kOpenDoor[1]);
    door_probe = addPicture("home.png", kDoorProbe[0], kDoorProbe[1]);
    door_probe->setVisible(false);
}

void OvenScene::addSwitchAndHand() {
    off_btn = addMarker("off_btn.png", kOffSwitch[0], kOffSwitch[1]);
    on_btn = addMarker("on_btn.png", kOnSwitch[0], kOnSwitch[1]);
    // The on tap lands on the switch drawn in its off position, so on_area takes kOffSwitch and
    // off_area takes kOnSwitch. The two centres are only 2 design units apart on each axis, so one
    // touch can reach both; ovenBaked() decides in onTouchBegan which of them answers.
    on_area = addMarker("CloseNormal.png", kOffSwitch[0], kOffSwitch[1]);
    off_area = addMarker("CloseNormal.png", kOnSwitch[0], kOnSwitch[1]);
    status_bar = addMarker("status_bar.png", kBar[0], kBar[1]);
    next_button = addMarker("next.png", kNext[0], kNext[1]);
    hand = addHand(kAtDoor.x, kAtDoor.y);
    hand->runAction(handPulse());
}

// ---- touches ----------------------------------------------------------------------------

bool OvenScene::onTouchBegan(const kk::Touch& touch) {
    if (reach(next_button, touch) && isShown(next_button)) {
        tap_sound();
        nextTapped();
    } else if (touchesDoor(touch) && !door_opened) {
        tap_sound();
        parkTheHand();
        close_door->setOpacity(0);
        open_door->setOpacity(255);
        doorOpened();
        door_opened = true;
    } else if (touchesDoor(touch) && oven_switched_off) {
        tap_sound();
        parkTheHand();
        pulseHand(kAtNext.x, kAtNext.y, kAtNext.rotation, true);
        close_door->setOpacity(0);
        open_door->setOpacity(255);
        off_btn->setOpacity(0);
        on_btn->setOpacity(0);
        status_bar->setOpacity(0);
        next_button->setOpacity(255);
    }

    // The switch is not tied to the door: it answers before anything is in the oven.
    if (reach(on_area, touch) && !ovenBaked()) {
        tap_sound();
        parkTheHand();
        status_bar->setOpacity(255);
        off_btn->setOpacity(0);
        on_btn->setOpacity(255);
        switched_on = true;
        switchedOn();
    }

    if (reach(off_area, touch) && ovenBaked() && !oven_switched_off) {
        tap_sound();
        parkTheHand();
        status_bar->stopAllActions();  // the bar stays where it is
        off_btn->setOpacity(255);
        on_btn->setOpacity(0);
        pulseHand(kAtDoor.x, kAtDoor.y, kAtDoor.rotation, false);
        // The door branches above have already been passed, so this tap cannot open the door as
        // well; the next tap on the door takes the second of them.
        oven_switched_off = true;
    }
    return true;
}

// The handle's spot sticks out past the door's right edge; the door itself answers only
// while it is drawn shut.
bool OvenScene::touchesDoor(const kk::Touch& touch) const {
    return hit(door_probe, touch) || (close_door->opacity() == 255 && reach(close_door, touch));
}

// ---- callbacks --------------------------------------------------------------------------

void OvenScene::closeDoorSoon() {
    scheduleOnce(&OvenScene::close_oven, 1.0f);
}

void OvenScene::close_oven(float) {
    playEffect("Microwave close.mp3");
    open_door->setOpacity(0);
    close_door->setOpacity(255);
    off_btn->setOpacity(255);
    // Set before pointAtStep, because step() reads it: with the door opened and the switch
    // untouched it gives SwitchOn, where a false flag would give Wait and leave the hand off the
    // screen.
    dish_in = true;
    // Usually the switch; but a switch tapped on before the door bakes on (nothing to
    // point at), and one already off leaves the door as what opens next.
    pointAtStep(closingPulseShowsHand());
}

void OvenScene::startOven() {
    playEffect("Microwave oven start and stop.mp3");
    // The bar drops 136 design units, from y 356 to 220, in 5 seconds. The target is absolute, so
    // a second run heads for the same end and not further down.
    status_bar->runAction(kk::sequence(kk::moveTo(kBarSlide, at(kBarEnd[0], kBarEnd[1]))));
}

// ---- the hand ---------------------------------------------------------------------------

void OvenScene::parkTheHand() {
    parkHand(*hand, kParked);
}

// The latest stage is tested first, because the flags of earlier stages stay set. With the switch
// tapped on before the door was opened, switched_on wins over the unopened door and the result is
// Wait.
OvenScene::Step OvenScene::step() const {
    if (isShown(next_button))
        return Step::Next;
    if (oven_switched_off)
        return Step::DoorOut;
    if (ovenBaked())
        return Step::SwitchOff;
    if (switched_on)
        return Step::Wait;  // baking: an on tap now would only start it again
    if (!door_opened)
        return Step::Door;
    return dish_in ? Step::SwitchOn : Step::Wait;
}

bool OvenScene::pointAtStep(bool showEachRound) {
    // Parking comes first so that Wait leaves no hand on the screen and an earlier pulse has
    // stopped before pulseHand starts another.
    parkTheHand();
    switch (step()) {
        case Step::Door:
        case Step::DoorOut:
            pulseHand(kAtDoor.x, kAtDoor.y, kAtDoor.rotation, showEachRound);
            return true;
        case Step::SwitchOn:
            pulseHand(kAtSwitch.x, kAtSwitch.y, kAtSwitch.rotation, showEachRound);
            return true;
        case Step::SwitchOff: pulseAtBakedSwitch(); return true;
        case Step::Next: pulseHand(kAtNext.x, kAtNext.y, kAtNext.rotation, true); return true;
        case Step::Wait: break;
    }
    return false;
}

void OvenScene::pointAtBakedSwitch() {
    if (!oven_switched_off)
        pulseAtBakedSwitch();
}

void OvenScene::pulseAtBakedSwitch() {
    pulseHand(kAtSwitch.x, kAtSwitch.y, kAtSwitch.rotation, true);
}

bool OvenScene::showStepHint() {
    return pointAtStep(true);
}

void OvenScene::pulseHand(float x, float y, float rotation, bool showEachRound) {
    hand->setPosition(at(x, y));
    hand->setRotation(rotation);
    hand->runAction(showEachRound ? handPulseShown() : handPulse());
}

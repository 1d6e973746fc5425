#include "dishes/tikki/Phase5_Salmon_Tikki_View2.h"

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "dishes/tikki/tikki_hints.h"
#include "dishes/tikki/tikki_state.h"

kk::WeakRef<Phase5_Salmon_Tikki_View> tiki1;

using View = Phase5_Salmon_Tikki_View2;

namespace {

constexpr float kSalmonHome[2] = {897, 372};
constexpr float kSalmonInMouth[2] = {529, 600};
// The hand's way from the salmon to the grinder's mouth.
constexpr float kSweepFrom[2] = {905, 380}, kSweepTo[2] = {631, 588};
constexpr float kHandAtHandle[2] = {611, 223};
constexpr float kHandBetweenPresses[2] = {666, 409};
const kk::Vec2& kAway = kOffScreen;
// The hand's way starts with its fingertip just above the salmon: taken from there too.
constexpr float kSalmonMargin = 30;

// What a press does at its count; from the last row's count on, every press repeats it.
struct Press {
    int count;
    const char* salmon;  // the salmon's new picture, or null
    int crushed;         // the crushed salmon's opacity, or -1 to leave it
    const char* crush;   // the crushed salmon's new picture, or null
    int bowlStage;       // the bowl stage shown, or 0
    bool salmonAway;
};
constexpr Press kPresses[] = {
    {5, "Phase5_Tool-2_salmon_2.png", -1, nullptr, 0, false},
    {10, nullptr, 255, nullptr, 0, false},
    {12, nullptr, 0, nullptr, 1, false},
    {15, "Phase5_Tool-2_salmon_3.png", -1, nullptr, 0, false},
    {17, nullptr, 255, "Phase5_Tool-2_crush_2.png", 0, false},
    {19, nullptr, 0, nullptr, 2, false},
    {21, nullptr, -1, nullptr, 0, true},
    {23, nullptr, 255, "Phase5_Tool-2_crush_3.png", 0, false},
    {25, nullptr, 0, nullptr, 3, false},
};
constexpr const Press& kLast = kPresses[sizeof kPresses / sizeof kPresses[0] - 1];

}  // namespace

bool Phase5_Salmon_Tikki_View2::init() {
    salmon_held = salmon_in_grinder = false;
    grind_count = 0;
    if (!initScreen())
        return false;
    Phase_Selection = 5;

    hub = embedTikkiHub(*this, {-1000, -10000});  // screen points
    if (!hub)
        return false;
    tiki1 = hub;

    next_button = addNextButton();
    addPicture("Phase5_Tool-2_cutter_shadow.png", 615, 261);
    addPicture("Phase5_Tool-2_cutter_3.png", 538, 279);
    addPicture("Phase5_Tool-2_cutter_2.png", 529, 417);
    hopper = addPicture("Phase5_Tool-2_cutter_1.png", 528, 503);
    mouth = addMarker("CloseNormal.png", 543, 601);
    probe = addMarker("CloseNormal.png", 0, 0);
    probe->setPosition(kAway);
    handle = addPicture("phase5_handle.png", 610, 422);
    handle->setAnchorPoint({0.5f, 0.9f});
    plate = addPicture("phase5_Tool-4_plate8.png", 904, 358, 0.4f);
    salmon = addPicture("Phase5_Tool-2_salmon_1.png", kSalmonHome[0], kSalmonHome[1]);
    addPicture("Phase5_Tool-2_Phase5_bowl_back.png", 302, 298);
    crushed = addMarker("Phase5_Tool-2_crush_1.png", 372, 408);
    bowl_stage[1] = addMarker("Phase5_Tool-2_Phase5_bowl_1.png", 302, 280);
    bowl_stage[2] = addMarker("Phase5_Tool-2_Phase5_bowl_2.png", 304, 296);
    bowl_stage[3] = addMarker("Phase5_Tool-2_Phase5_bowl_3.png", 306, 315);
    addPicture("phase3_bowl_shadow.png", 298, 224);
    addPicture("Phase5_Tool-2_Phase5_bowl_up_bowl.png", 303, 292);
    hand = addHand(kSweepFrom[0], kSweepFrom[1]);
    sweepHand(*hand, at(kSweepFrom[0], kSweepFrom[1]), at(kSweepTo[0], kSweepTo[1]), 0, -180);
    return true;
}

// ---- touches ----------------------------------------------------------------------------

bool Phase5_Salmon_Tikki_View2::onTouchBegan(const kk::Touch& touch) {
    if (reach(next_button, touch) && isShown(next_button)) {
        tap_sound();
        tikki_panel_selection = 3;
        hideHand();
        changeScene(Phase5_Salmon_Tikki_View::createScene());
    } else if (reach(salmon, touch, kSalmonMargin) && !salmon_in_grinder) {
        tap_sound();
        hideHand();
        salmon_held = true;
    } else if (reach(handle, touch) && salmon_in_grinder) {
        grind();
        pressed = true;
    }
    return true;
}

void Phase5_Salmon_Tikki_View2::onTouchMoved(const kk::Touch& touch) {
    if (salmon_held && !salmon_in_grinder) {
        salmon->setPosition(touch.location);
        probe->setPosition(touch.location);
        // Over the mouth, anywhere over the funnel drawn around it, or where the hand's
        // sweep ends, turned down into the mouth.
        if (probe->boundingBox().intersectsRect(mouth->boundingBox()) ||
            near(hopper, touch.location) ||
            atSweepEnd(at(kSweepTo[0], kSweepTo[1]), -180, touch.location)) {
            salmon->setPosition(at(kSalmonInMouth[0], kSalmonInMouth[1]));
            plate->setPosition(kAway);
            salmon_in_grinder = true;
            hand->setPosition(at(kHandAtHandle[0], kHandAtHandle[1]));
            hand->setRotation(0);
            // Shown: the demonstration may have been stopped while it hid the hand.
            hand->runAction(handPulseShown());
        }
    }
    logTouchMove(touch);
}

void Phase5_Salmon_Tikki_View2::onTouchEnded(const kk::Touch& touch) {
    if (salmon_held && !salmon_in_grinder) {
        // Let go away from the mouth: back on the plate, and the hand shows the way again.
        salmon_held = false;
        salmon->setPosition(at(kSalmonHome[0], kSalmonHome[1]));
        hintAgain();
    } else if ((pressed || reach(handle, touch)) && salmon_in_grinder &&
               grind_count < kLast.count) {
        // The handle turns under a short tap: the press itself, not where the handle has
        // turned to, brings the hand back between presses.
        pressed = false;
        // A demonstration still running keeps running alongside this pulse.
        hand->setPosition(at(kHandBetweenPresses[0], kHandBetweenPresses[1]));
        hand->setRotation(-90);
        hand->runAction(handPulseShown());
    }
}

// ---- grinding ---------------------------------------------------------------------------

void Phase5_Salmon_Tikki_View2::grind() {
    playEffect("Meat grinder.mp3");
    hideHand();
    handle->setLocalZOrder(200);
    ++grind_count;
    handle->runAction(kk::rotateBy(0.3f, -180));

    const Press* press = nullptr;
    for (const Press& p : kPresses)
        if (p.count == grind_count)
            press = &p;
    if (grind_count > kLast.count)
        press = &kLast;
    if (!press)
        return;
    if (press->salmon)
        salmon->setPicture(press->salmon);
    if (press->crush)
        crushed->setPicture(press->crush);
    if (press->crushed >= 0)
        crushed->setOpacity(press->crushed);
    if (press->bowlStage)
        bowl_stage[press->bowlStage]->setOpacity(255);
    if (press->salmonAway)
        salmon->setPosition(kAway);
    if (press == &kLast) {
        next_button->setOpacity(255);
        hand->setPosition(at(kHandAtNext));
        hand->setRotation(0);
        hand->runAction(handPulseShown());
    }
}

bool Phase5_Salmon_Tikki_View2::showStepHint() {
    if (grind_count >= kLast.count) {
        tikki::pulseHand(*hand, at(kHandAtNext), 0);
    } else if (salmon_in_grinder && grind_count == 0) {
        tikki::pulseHand(*hand, at(kHandAtHandle[0], kHandAtHandle[1]), 0);
    } else if (salmon_in_grinder) {
        // Where the handle is after any press, up or down.
        tikki::pulseHand(*hand, at(kHandBetweenPresses[0], kHandBetweenPresses[1]), -90);
    } else {
        parkHand(*hand, at(-1000, -1000));
        hand->setPosition(at(kSweepFrom[0], kSweepFrom[1]));
        sweepHand(*hand, at(kSweepFrom[0], kSweepFrom[1]), at(kSweepTo[0], kSweepTo[1]), 0, -180);
    }
    return true;
}

void Phase5_Salmon_Tikki_View2::hideHand() {
    parkHand(*hand, at(-1000, -1000));
}

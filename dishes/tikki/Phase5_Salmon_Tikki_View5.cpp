/*
 * Walks a child through frying: knob on, tap on the pan, a wait, knob off, next. Touches set off
 * each step, and the flags stove_on, tikki_fried and toss_done decide which target answers, while
 * two timers started by the toss carry the scene from frying to ready. The hint reads nearly the
 * same flags, plus tossing, to point at whatever is due next.
 */
#include "dishes/tikki/Phase5_Salmon_Tikki_View5.h"

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "dishes/tikki/tikki_hints.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st15;

using View = Phase5_Salmon_Tikki_View5;

namespace {

constexpr const char* kKnobSound = "Stove button on and off.mp3";
constexpr const char* kRaw = "Phase5_Tool-4_fry_0.png";
constexpr const char* kTossed = "Phase5_Tool-4_fry_1.png";
constexpr const char* kFried = "Phase5_Tool-4_fry_2.png";
constexpr float kTikki[2] = {484, 379};
constexpr float kKnob[2] = {758, 155};
constexpr float kHandAtKnob[2] = {852, 148};
constexpr float kHandAtPan[2] = {831, 423};
constexpr float kHandOverKnob[2] = {759, 255};
constexpr float kHandAway[2] = {-10000, -1000};
// The toss: up and over in screen points, then down at a design point.
const kk::Vec2 kTossUp{433, 572}, kTossOver{519, 572};
constexpr float kTossDown[2] = {544, 379};
constexpr float kFriedAfter = 1.0f, kOilGoneAfter = 3.0f;
const kk::Vec2 kOilAway{-10000, -10000};  // screen points

}  // namespace

bool Phase5_Salmon_Tikki_View5::init() {
    if (!initScreen())
        return false;
    stove_on = tikki_fried = toss_done = false;
    Phase_Selection = 5;

    addPicture("kitchen_zoom_view.png", 512, 384);
    next_button = addNextButton();
    addPicture("pahse5_Tool-4_gas.png", 528, 282);
    flames = addMarker("Phase5_Tool-4_fire_1.png", 454, 349);
    pan = addPicture("pahse5_Tool-4_fry_pan.png", 794, 535);
    // The pan is both placed and turned by this point, four fifths of the way across, so the tilt
    // in toss() swings around it and not around the middle.
    pan->setAnchorPoint({0.8f, 1});
    oil = kk::Sprite::create("Phase5_Tool-4_oil_1.png");
    // A child of the pan: this position counts in the pan's own space, and the oil tilts along
    // with it.
    oil->setPosition(215, 126);
    oil->setOpacity(0);
    pan->addChild(oil);
    pan_target = addMarker("CloseNormal.png", 823, 457);
    on_knob = addMarker("pahse5_Tool-4_on_btn.png", kKnob[0], kKnob[1]);
    on_target = addMarker("CloseNormal.png", kKnob[0], kKnob[1]);
    // Both knob pictures share one spot, and switching swaps their opacities. The two touch
    // targets coincide as well, so only the flags tell a press for on from a press for off.
    off_knob = addPicture("pahse5_Tool-4_off_btn.png", kKnob[0], kKnob[1]);
    off_target = addMarker("CloseNormal.png", kKnob[0], kKnob[1]);
    tikki = addPicture(kRaw, kTikki[0], kTikki[1]);
    hand = addHand(kHandAtKnob[0], kHandAtKnob[1]);
    hand->setRotation(-90);
    hand->runAction(handPulse());

    panel = Setting_Panel::addGathered(*this);
    st15 = panel;
    return true;
}

// ---- touches ----------------------------------------------------------------------------

bool Phase5_Salmon_Tikki_View5::onTouchBegan(const kk::Touch& touch) {
    if (reach(next_button, touch) && isShown(next_button)) {
        tap_sound();
        parkHand(*hand, at(kHandAway[0], kHandAway[1]));
        changeScene(makeScreen("Phase5_Salmon_Tikki_View6"));
    }
    // Every target below is locked once the next button shows. The pan answers where it
    // is drawn, the tikki in it too.
    if (reach(on_target, touch) && !stove_on) {
        // Since stove_on stays true after this, later presses on the same spot can only reach the
        // off branch. Once switched off, toss_done bars the pan and the cleared tikki_fried bars
        // the knob, which leaves just the next button.
        switchOn();
    } else if ((reach(pan_target, touch) || hit(pan, touch) || reach(tikki, touch)) && stove_on &&
               !toss_done) {
        toss();
    } else if (reach(off_target, touch) && tikki_fried) {
        switchOff();
    }
    return true;
}

void Phase5_Salmon_Tikki_View5::switchOn() {
    playEffect(kKnobSound);
    playLoopingEffect("Gas.mp3");
    playLoopingEffect("Food fry.mp3");
    hand->stopAllActions();
    hand->setRotation(0);
    hand->setPosition(at(kHandAtPan[0], kHandAtPan[1]));
    hand->runAction(handPulse());
    oil->setOpacity(255);
    on_knob->setOpacity(255);
    off_knob->setOpacity(0);
    fire_animation();
    oil_animation();
    stove_on = true;
}

// A second toss before oil_action plays again and restarts both timers.
void Phase5_Salmon_Tikki_View5::toss() {
    parkHand(*hand, at(kHandAway[0], kHandAway[1]));
    pan->runAction(kk::sequence(kk::rotateTo(0.1f, 10), kk::rotateTo(0.2f, 0)));
    // The flight takes 0.1 + 0.2 + 0.2 = 0.5 s, so the tikki has landed before it browns at 1 s;
    // the pan is level again after 0.3 s.
    tikki->runAction(kk::sequence(kk::moveTo(0.1f, kTossUp), kk::moveTo(0.2f, kTossOver),
                                  kk::moveTo(0.2f, at(kTossDown[0], kTossDown[1]))));
    tikki->setPicture(kTossed);
    scheduleOnce(&View::tikki_action, kFriedAfter);
    scheduleOnce(&View::oil_action, kOilGoneAfter);
    // Read only by the hint, to keep it quiet while the tikki fries; it does not block another tap
    // on the pan.
    tossing = true;
}

void Phase5_Salmon_Tikki_View5::switchOff() {
    // Comes before the click, which it would otherwise cut off along with the gas and frying
    // loops.
    stopAllSoundEffects();
    playEffect(kKnobSound);
    parkHand(*hand, at(kHandAway[0], kHandAway[1]));
    off_knob->setOpacity(255);
    on_knob->setOpacity(0);
    oil->setOpacity(0);
    next_button->setOpacity(255);
    flames->setOpacity(0);  // their animation runs on unseen
    tikki_fried = false;
    tikki->setPicture(kFried);
    hand->setPosition(at(kHandAtNext));
    hand->setRotation(0);
    hand->runAction(handPulseShown());
}

bool Phase5_Salmon_Tikki_View5::showStepHint() {
    // This test has to come first: after switching off, stove_on is still true while tikki_fried
    // and tossing are false, so the later tests would send the hand back to the pan.
    if (isShown(next_button))
        tikki::pulseHand(*hand, at(kHandAtNext), 0);
    else if (!stove_on)
        tikki::pulseHand(*hand, at(kHandAtKnob[0], kHandAtKnob[1]), -90);
    else if (tikki_fried)
        tikki::pulseHand(*hand, at(kHandOverKnob[0], kHandOverKnob[1]), 180);
    else if (!tossing)
        tikki::pulseHand(*hand, at(kHandAtPan[0], kHandAtPan[1]), 0);
    else
        return false;  // frying after the toss
    return true;
}

// ---- callbacks --------------------------------------------------------------------------

void Phase5_Salmon_Tikki_View5::fire_animation() {
    flames->setOpacity(255);
    flames->runAction(kk::repeatForever(
        kk::animateFrames({"Phase5_Tool-4_fire_1.png", "Phase5_Tool-4_fire_2.png"}, 0.1f)));
}

void Phase5_Salmon_Tikki_View5::oil_animation() {
    oil->runAction(kk::repeatForever(
        kk::animateFrames({"Phase5_Tool-4_oil_1.png", "Phase5_Tool-4_oil_2.png"}, 0.1f)));
}

void Phase5_Salmon_Tikki_View5::tikki_action(float) {
    tikki->setPicture(kFried);
}

void Phase5_Salmon_Tikki_View5::oil_action(float) {
    // Moving the oil away hides it while its animation runs on; its opacity drops to 0 only in
    // switchOff().
    oil->setPosition(kOilAway);
    hand->setRotation(180);
    hand->setPosition(at(kHandOverKnob[0], kHandOverKnob[1]));
    hand->runAction(handPulse());
    // The two flags change together, so the knob opens for switching off in the same moment as the
    // pan stops answering.
    tikki_fried = true;
    toss_done = true;
    tossing = false;
}

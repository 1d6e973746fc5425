/*
 * Sets out the bowl of mixture and waits for one tap, which swaps the still pictures for a looping
 * frame animation; a timer then reveals the next button. That button's visibility and
 * shaping_started together divide the scene into waiting, shaping and finished, and both the touch
 * handler and the hint read the stage from them. The last tap stores the kitchen's step and goes
 * back there.
 */
#include "dishes/tikki/Phase5_Salmon_Tikki_View4.h"

#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "dishes/tikki/tikki_hints.h"
#include "dishes/tikki/tikki_state.h"

using View = Phase5_Salmon_Tikki_View4;

namespace {

constexpr float kAnimationAt[2] = {563, 368};
// Seven frames of 0.2 s make a round of 1.4 s, so the 4 s of shaping cover two full rounds and six
// frames of the third.
constexpr float kFrameDelay = 0.2f;
constexpr int kFrames = 7;
constexpr float kShapingTime = 4.0f;
constexpr float kPointerAtBowl[2] = {533, 328};
// Screen points: off the screen.
const kk::Vec2& kAway = kOffScreen;
const kk::Vec2 kShadowAway{-1000, -10000};

std::vector<std::string> shapingFrames() {
    std::vector<std::string> frames;
    for (int f = 0; f < kFrames; ++f)
        frames.push_back("Phase5_Tool-3_Animation_" + std::to_string(f) + ".png");
    return frames;
}

}  // namespace

bool Phase5_Salmon_Tikki_View4::init() {
    if (!initScreen())
        return false;
    Phase_Selection = 5;

    hub = embedTikkiHub(*this, kAway);
    if (!hub)
        return false;

    next_button = addNextButton();
    bowl_back = addPicture("Phase5_Tool-3_back.png", 512, 294);
    mixture = addPicture("Phase5_Tool-3_mixing_3.png", 513, 295);
    bowl_shadow = addPicture("phase3_bowl_shadow.png", 514, 208);
    bowl_rim = addPicture("Phase5_Tool-3_up_bowl.png", 512, 295);
    shaping_hand = addPicture("phase5_Tool-3_Hand.png", 614, 155);
    animation = addPicture("Phase5_Tool-3_Animation_0.png", 0, 0);
    animation->setPosition(kAway);
    pointer = addHand(kPointerAtBowl[0], kPointerAtBowl[1]);
    pointer->setRotation(180);
    pointer->runAction(handPulse());
    return true;
}

bool Phase5_Salmon_Tikki_View4::onTouchBegan(const kk::Touch& touch) {
    if (reach(next_button, touch) && isShown(next_button)) {
        tap_sound();
        // Stored before createScene(), so the fourth step is already in place while the new
        // kitchen is being built.
        tikki_panel_selection = 4;
        parkHand(*pointer, at(-1000, -1000));
        changeScene(Phase5_Salmon_Tikki_View::createScene());
    } else if (!shaping_started && startsTheShaping(touch)) {
        // It reacts once: everything leaves the screen for the shaping.
        tap_sound();
        parkHand(*pointer, at(-1000, -1000));
        phase5_laddu_animation();
    }
    return true;
}

// The pointer points at the bowl and the large hand waits beside it: a child taps the
// one or the other, or the pointer itself.
bool Phase5_Salmon_Tikki_View4::startsTheShaping(const kk::Touch& touch) const {
    for (const auto& p : {shaping_hand, bowl_back, mixture, bowl_rim, pointer})
        if (reach(p, touch))
            return true;
    return false;
}

bool Phase5_Salmon_Tikki_View4::showStepHint() {
    if (isShown(next_button))
        tikki::pulseHand(*pointer, at(kHandAtNext), 0);
    else if (!shaping_started)
        tikki::pulseHand(*pointer, at(kPointerAtBowl[0], kPointerAtBowl[1]), 180);
    else
        return false;  // shaping
    return true;
}

void Phase5_Salmon_Tikki_View4::phase5_laddu_animation() {
    // Set at once and not cleared in this scene: a further tap during the four seconds would
    // otherwise start the looping sound again and put another animation on the same sprite.
    shaping_started = true;
    playLoopingEffect("Hand.mp3");
    for (auto* s : {&shaping_hand, &bowl_back, &bowl_rim, &mixture}) (*s)->setPosition(kAway);
    bowl_shadow->setPosition(kShadowAway);
    animation->setPosition(at(kAnimationAt[0], kAnimationAt[1]));
    animation->runAction(kk::repeatForever(kk::animateFrames(shapingFrames(), kFrameDelay)));
    scheduleOnce(&View::phase5_next_action, kShapingTime);
}

void Phase5_Salmon_Tikki_View4::phase5_next_action(float) {
    // Silences every effect, not just the shaping loop. The frame animation is not stopped and
    // keeps running while the next button waits.
    stopAllSoundEffects();
    next_button->setOpacity(255);
    pointer->setPosition(at(kHandAtNext));
    pointer->setRotation(0);
    pointer->runAction(handPulse());
}

/*
 * Restarts hint movements on a hand that may still be busy, by parking it before giving it a new
 * angle and action.
 */
#include "dishes/tikki/tikki_hints.h"

#include "app/scene_helpers.h"

namespace tikki {

namespace {
const kk::Vec2& kParked = kFarOffScreen;
}  // namespace

void pulseHand(kk::Sprite& hand, kk::Vec2 middle, float angle) {
    parkHand(hand, kParked);
    hand.setRotation(angle);
    hand.setPosition(middle);
    hand.runAction(handPulseShown());
}

void sweepHandTo(kk::Sprite& hand, kk::Vec2 from, kk::Vec2 to, float angle) {
    parkHand(hand, kParked);
    hand.setRotation(angle);
    // The same angle at both ends keeps the hand from turning on the way.
    sweepHand(hand, from, to, angle, angle);
}

}  // namespace tikki

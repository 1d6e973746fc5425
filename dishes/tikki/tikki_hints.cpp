#include "dishes/tikki/tikki_hints.h"

#include <cmath>

#include "app/scene_helpers.h"

namespace tikki {

namespace {
constexpr float kFingertipFromMiddle = 50;  // screen points: the hand's pulse is absolute
const kk::Vec2 kParked{-10000, -1000};
}  // namespace

kk::Vec2 handFor(kk::Vec2 tip, float angle) {
    const float r = angle * 3.14159265f / 180;
    return {tip.x - kFingertipFromMiddle * std::sin(r), tip.y - kFingertipFromMiddle * std::cos(r)};
}

void pulseHand(kk::Sprite& hand, kk::Vec2 middle, float angle) {
    parkHand(hand, kParked);
    hand.setRotation(angle);
    hand.setPosition(middle);
    hand.runAction(handPulseShown());
}

void sweepHandTo(kk::Sprite& hand, kk::Vec2 from, kk::Vec2 to, float angle) {
    parkHand(hand, kParked);
    hand.setScale(1);
    hand.setRotation(angle);
    sweepHand(hand, from, to, angle, angle);
}

}  // namespace tikki

#include "dishes/tikki/tikki_hints.h"

#include <cmath>

#include "app/scene_helpers.h"

namespace tikki {

namespace {
constexpr float kFingertipFromMiddle = 50;  // half the picture's height
const kk::Vec2& kParked = kFarOffScreen;
}  // namespace

kk::Vec2 handFor(const kk::Sprite& hand, kk::Vec2 tip, float angle) {
    const float r = angle * 3.14159265f / 180;
    const float d = kFingertipFromMiddle * hand.scaleY();
    return {tip.x - d * std::sin(r), tip.y - d * std::cos(r)};
}

void pulseHand(kk::Sprite& hand, kk::Vec2 middle, float angle) {
    parkHand(hand, kParked);
    hand.setRotation(angle);
    hand.setPosition(middle);
    hand.runAction(handPulseShown());
}

void sweepHandTo(kk::Sprite& hand, kk::Vec2 from, kk::Vec2 to, float angle) {
    parkHand(hand, kParked);
    hand.setRotation(angle);
    sweepHand(hand, from, to, angle, angle);
}

}  // namespace tikki

#include "app/scene_helpers.h"

#include <algorithm>
#include <cmath>

#include "app/hint_gesture.h"
#include "engine/director.h"

namespace {
// The pulse is absolute: on screens of the design's size or larger the hand is its own
// size. On a phone's small screen that hand would be twice the size of what it points at
// and its fingertip far from the thing; there it shrinks with the screen.
float handSize() {
    const kk::Size v = kk::Director::instance().visibleSize();
    if (v.width <= 0 || v.height <= 0)
        return 1;
    return std::min(1.0f, (v.width / 1024 + v.height / 768) / 2);
}
}  // namespace

kk::ActionPtr handPulse() {
    const float s = handSize();
    return std::make_unique<HintAction>(
        kk::repeat(kk::sequence(kk::scaleTo(0.1f, 1.1f * s), kk::scaleTo(0.2f, s)), 100000),
        HintGesture::Tap);
}

kk::ActionPtr handPulseShown() {
    const float s = handSize();
    return std::make_unique<HintAction>(
        kk::repeat(kk::sequence(kk::show(), kk::scaleTo(0.1f, 1.1f * s), kk::scaleTo(0.2f, s)),
                   100000),
        HintGesture::Tap);
}

kk::ActionPtr pressSequence(float wr, float hr) {
    return kk::sequence(kk::scaleTo(0.1f, wr * 1.1f, hr * 1.1f), kk::scaleTo(0.2f, wr, hr));
}

kk::ActionPtr pressPulse(float wr, float hr, long long times) {
    return kk::repeat(pressSequence(wr, hr), times);
}

kk::Vec2 handMiddleFor(const kk::Sprite& hand, kk::Vec2 tip, float angle) {
    const float r = angle * 3.14159265f / 180;
    const float d = 50 * hand.scaleY();
    return {tip.x - d * std::sin(r), tip.y - d * std::cos(r)};
}

void parkHand(kk::Node& hand, kk::Vec2 where) {
    hand.setPosition(where);
    hand.stopAllActions();
}

kk::ActionPtr handSweep(kk::Vec2 from, kk::Vec2 to, float fromAngle, float toAngle) {
    return std::make_unique<HintAction>(
        kk::repeat(kk::sequence(kk::rotateTo(0.1f, fromAngle), kk::show(), kk::moveTo(1.0f, to),
                                kk::rotateTo(0.5f, toAngle), kk::hide(), kk::moveTo(1.0f, from)),
                   10000),
        HintGesture::Sweep, from, to, fromAngle);
}

kk::ActionPtr handSweep(kk::Vec2 from, kk::Vec2 to, float angle) {
    return std::make_unique<HintAction>(
        kk::repeat(kk::sequence(kk::rotateTo(0.1f, angle), kk::show(), kk::moveTo(1.0f, to),
                                kk::hide(), kk::moveTo(1.0f, from)),
                   10000),
        HintGesture::Sweep, from, to, angle);
}

void sweepHand(kk::Node& hand, kk::Vec2 from, kk::Vec2 to, float fromAngle, float toAngle) {
    hand.setPosition(from);
    hand.runAction(handSweep(from, to, fromAngle, toAngle));
}

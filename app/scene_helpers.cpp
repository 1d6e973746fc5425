/*
 * Makes the pointing hand, works out where its middle or fingertip lies, and builds the motions it
 * and the pictures perform. The hand's pulses and sweeps are repeated sequences wrapped in a
 * HintAction that carries the gesture they stand for, Tap or Sweep; pressSequence is the bare
 * motion. The builders only return an action, which does nothing until a node runs it.
 */
#include "app/scene_helpers.h"

#include <cmath>

#include "app/hint_gesture.h"
#include "engine/director.h"

kk::Ref<kk::Sprite> makeHand() {
    auto hand = kk::Sprite::create(kHandPicture);
    const kk::Size v = kk::Director::instance().visibleSize();
    // Without a known screen size the stretch is left as created, since a zero would flatten the
    // hand to nothing.
    if (v.width > 0 && v.height > 0)
        hand->setStretch(v.width / 1024, v.height / 768);
    hand->setDrawnOnTop(true);
    return hand;
}

kk::ActionPtr handPulse() {
    return std::make_unique<HintAction>(
        kk::repeat(kk::sequence(kk::scaleTo(0.1f, 1.1f), kk::scaleTo(0.2f, 1.0f)), 100000),
        HintGesture::Tap);
}

kk::ActionPtr handPulseShown() {
    return std::make_unique<HintAction>(
        kk::repeat(kk::sequence(kk::show(), kk::scaleTo(0.1f, 1.1f), kk::scaleTo(0.2f, 1.0f)),
                   100000),
        HintGesture::Tap);
}

// With wr at 1.5 the width grows to 1.65 and settles at 1.5, so the ratios survive the press.
kk::ActionPtr pressSequence(float wr, float hr) {
    return kk::sequence(kk::scaleTo(0.1f, wr * 1.1f, hr * 1.1f), kk::scaleTo(0.2f, wr, hr));
}

// On the hand it is a tap's hint like the hand's own pulse (a screen may pulse its hand so).
kk::ActionPtr pressPulse(float wr, float hr, long long times) {
    return std::make_unique<HintAction>(kk::repeat(pressSequence(wr, hr), times), HintGesture::Tap);
}

// At scale 1 and no stretch, a tip at (200, 300) puts the middle at (200, 250) for angle 0 and at
// (150, 300) for angle 90.
kk::Vec2 handMiddleFor(const kk::Sprite& hand, kk::Vec2 tip, float angle) {
    const float r = angle * 3.14159265f / 180;
    const float d = 50 * hand.scaleY();
    return {tip.x - hand.stretchX() * d * std::sin(r), tip.y - hand.stretchY() * d * std::cos(r)};
}

// Leaves out scaleY, so the result holds still while the hand pulses; it undoes handMiddleFor only
// at scale 1.
kk::Vec2 handFingertip(const kk::Sprite& hand) {
    const float r = hand.rotation() * 3.14159265f / 180;
    const kk::Vec2 p = hand.position();
    return {p.x + 50 * hand.stretchX() * std::sin(r), p.y + 50 * hand.stretchY() * std::cos(r)};
}

void parkHand(kk::Node& hand, kk::Vec2 where) {
    hand.setPosition(where);
    hand.stopAllActions();
}

// A round takes 2.6 s. The way back is travelled hidden and brings the hand to `from` for the next
// round; the first round starts wherever the hand is.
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
    // Placed first because the sweep's opening move starts from the hand's present position.
    hand.setPosition(from);
    hand.runAction(handSweep(from, to, fromAngle, toAngle));
}

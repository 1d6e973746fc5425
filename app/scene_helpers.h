// Motions that many screens share: the pointing hand's hints and the press of a picture.
#pragma once

#include "engine/action.h"
#include "engine/node.h"

// The picture of the pointing hand.
inline constexpr const char* kHandPicture = "hand.png";
// The pointing hand, its size and the place of its fingertip in design units the same on
// every screen and at every turn: the screen's ratios stretch the space it is placed in,
// so its own scale (the pulse's) stays absolute. Drawn over everything of its scene.
kk::Ref<kk::Sprite> makeHand();
// The pointing hand's pulse: up to 1.1 and back to 1.0 (absolute), 100000 times.
kk::ActionPtr handPulse();
// The same pulse with the hand shown at the start of every round, for a hand that a sweep
// or a scene may have hidden.
kk::ActionPtr handPulseShown();
// The press of a picture scaled by the ratios: to 1.1 times them and back.
kk::ActionPtr pressSequence(float widthRatio, float heightRatio);
// The same, repeated `times` rounds (the finished dish's pulse).
kk::ActionPtr pressPulse(float widthRatio, float heightRatio, long long times);
// Where pictures wait off the screen, in screen points: just off it, and far off it (where
// the scenes park the pointing hand).
inline constexpr kk::Vec2 kOffScreen{-1000, -1000};
inline constexpr kk::Vec2 kFarOffScreen{-10000, -1000};

// Far off the screen, with its actions stopped.
void parkHand(kk::Node& hand, kk::Vec2 where);
// Where `hand`'s middle goes for its fingertip to be at `tip` (screen points) when turned
// to `angle`, at its present scale: the picture (80 x 100, pointing up at rotation 0) sits
// half its height behind its fingertip.
kk::Vec2 handMiddleFor(const kk::Sprite& hand, kk::Vec2 tip, float angle);
// Where `hand`'s fingertip is (screen points) at its size between pulses: half its height
// from its middle, along where it points (0 up, clockwise).
kk::Vec2 handFingertip(const kk::Sprite& hand);

// The drag hint: the hand turns to `fromAngle`, shows, travels from `from` to `to` in 1 s,
// turns to `toAngle`, hides and goes back, 10000 times. Points are screen points.
kk::ActionPtr handSweep(kk::Vec2 from, kk::Vec2 to, float fromAngle, float toAngle);
// The same without the turn at `to`: the hand hides as soon as it arrives (a 2.1 s round).
kk::ActionPtr handSweep(kk::Vec2 from, kk::Vec2 to, float angle);
// Puts the hand at `from` and starts the sweep on it; the caller parks it first, since a
// new hint never stops the one that runs.
void sweepHand(kk::Node& hand, kk::Vec2 from, kk::Vec2 to, float fromAngle, float toAngle);

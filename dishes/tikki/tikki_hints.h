// The tikki steps' hints, placed by where the hand's fingertip is to point: the hand
// (80 x 100, pointing up at rotation 0) sits half its height behind its fingertip.
#pragma once

#include "engine/node.h"

namespace tikki {

// Where `hand`'s middle goes for its fingertip to be at `tip` (screen points) when turned
// to `angle`, at its present scale.
kk::Vec2 handFor(const kk::Sprite& hand, kk::Vec2 tip, float angle);
// Parks the hand, turns it to `angle` and pulses it with its middle at `middle`.
void pulseHand(kk::Sprite& hand, kk::Vec2 middle, float angle);
// Parks the hand and sweeps it from `from` to `to` (its middle), turned to `angle`.
void sweepHandTo(kk::Sprite& hand, kk::Vec2 from, kk::Vec2 to, float angle);

}  // namespace tikki

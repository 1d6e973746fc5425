// The tikki steps' hints: a pulse or a sweep started afresh on a parked hand.
#pragma once

#include "engine/node.h"

namespace tikki {

// Parks the hand, turns it to `angle` and pulses it with its middle at `middle`.
void pulseHand(kk::Sprite& hand, kk::Vec2 middle, float angle);
// Parks the hand and sweeps it from `from` to `to` (its middle), turned to `angle`.
void sweepHandTo(kk::Sprite& hand, kk::Vec2 from, kk::Vec2 to, float angle);

}  // namespace tikki

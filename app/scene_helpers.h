// Motions that many screens share.
#pragma once

#include "engine/action.h"
#include "engine/node.h"

// The pointing hand's pulse: up to 1.1 and back to 1.0 (absolute), 100000 times.
kk::ActionPtr handPulse();
// The press of a picture scaled by the ratios: to 1.1 times them and back.
kk::ActionPtr pressSequence(float widthRatio, float heightRatio);
// The same, repeated `times` rounds (the finished dish's pulse).
kk::ActionPtr pressPulse(float widthRatio, float heightRatio, long long times);
// Far off the screen, with its actions stopped.
void parkHand(kk::Node& hand, kk::Vec2 where);

#include "app/scene_helpers.h"

kk::ActionPtr handPulse() {
    return kk::repeat(kk::sequence(kk::scaleTo(0.1f, 1.1f), kk::scaleTo(0.2f, 1.0f)), 100000);
}

kk::ActionPtr pressSequence(float wr, float hr) {
    return kk::sequence(kk::scaleTo(0.1f, wr * 1.1f, hr * 1.1f), kk::scaleTo(0.2f, wr, hr));
}

kk::ActionPtr pressPulse(float wr, float hr, long long times) {
    return kk::repeat(pressSequence(wr, hr), times);
}

void parkHand(kk::Node& hand, kk::Vec2 where) {
    hand.setPosition(where);
    hand.stopAllActions();
}

// The pointing hand as the batter scenes use it (the embedded kitchen's hand): it pulses
// where the scene puts it; a sweep, the hint for a drag, takes the pulse's place until the
// scene moves the hand again, which brings the pulse back.
#pragma once

#include "engine/node.h"

class HintHand {
public:
    void attach(kk::Ref<kk::Sprite> hand) { m_hand = std::move(hand); }
    kk::Sprite& sprite() const { return *m_hand; }

    // Where the scene's own steps put the hand (screen points); a sweep stops first.
    void moveTo(kk::Vec2 at);
    void turnTo(float rotation);
    // Pulsing at `at`, turned to `rotation`.
    void pulseAt(kk::Vec2 at, float rotation);
    // The drag hint: the fingertip travels from what is to be dragged to where it goes.
    // `from` and `to` are hand positions (screen points); the hand points down.
    void sweep(kk::Vec2 from, kk::Vec2 to);
    bool sweeping() const { return m_sweeping; }
    // Where a pulsing hand's fingertip is (screen points): half its height along where it
    // points (0 up, clockwise).
    kk::Vec2 fingertip(float heightRatio) const;
    // Off the screen, every action stopped.
    void park(kk::Vec2 where);
    // Parked off the screen: no hint shows.
    bool away() const;

private:
    void settle();
    kk::Ref<kk::Sprite> m_hand;
    bool m_sweeping = false;
    float m_rotation = 0;  // the rotation the sweep replaced
};

// Screen points of the hand whose fingertip points down at design point (x, y).
inline kk::Vec2 handAbove(float x, float y, float widthRatio, float heightRatio) {
    return {x * widthRatio, (y + 50) * heightRatio};
}

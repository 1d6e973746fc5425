// The pointing hand as the batter scenes use it. The embedded kitchen's hand pulses where
// the scene's steps put it (drawn over the scene's pictures, as every hand is). The drag
// hint, a sweep into the bowl, runs on a hand of the scene's own, while the kitchen's hand
// waits off the screen; the scene moving the kitchen's hand again ends the sweep.
#pragma once

#include "engine/node.h"

class HintHand {
public:
    // `hand` is the kitchen's; `top` the scene's own, drawn over the bowl.
    void attach(kk::Ref<kk::Sprite> hand, kk::Ref<kk::Sprite> top) {
        m_hand = std::move(hand);
        m_top = std::move(top);
    }
    kk::Sprite& sprite() const { return *m_hand; }

    // Where the scene's own steps put the kitchen's hand (screen points); a sweep ends.
    void moveTo(kk::Vec2 at);
    void turnTo(float rotation);
    // Pulsing at `at`, turned to `rotation`.
    void pulseAt(kk::Vec2 at, float rotation);
    // The drag hint: the fingertip travels from what is to be dragged to where it goes.
    // `from` and `to` are hand positions (screen points); the hand points down.
    void sweep(kk::Vec2 from, kk::Vec2 to);
    // Off the screen, every action stopped.
    void park(kk::Vec2 where);
    bool sweeping() const { return m_sweeping; }
    // No hint shows: the kitchen's hand is off the screen and no sweep runs.
    bool away() const;
    // Where the pulsing hand's fingertip is (screen points).
    kk::Vec2 fingertip() const;

private:
    void settle();
    kk::Ref<kk::Sprite> m_hand, m_top;
    bool m_sweeping = false;
};

// Screen points of the hand whose fingertip points down at design point (x, y).
inline kk::Vec2 handAbove(float x, float y, float widthRatio, float heightRatio) {
    return {x * widthRatio, (y + 50) * heightRatio};
}

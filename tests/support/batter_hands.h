// Where a pointing hand points, read off the sprite as a child sees it: the fingertip is
// half the hand's height from its middle along where it points (0 up, clockwise).
#pragma once

#include <cmath>

#include "engine/director.h"
#include "engine/node.h"

namespace game_test {

// The fingertip in design points.
inline kk::Vec2 fingertipOf(const kk::Sprite& hand) {
    const kk::Size s = kk::Director::instance().visibleSize();
    const float wr = s.width / 1024, hr = s.height / 768;
    const float r = hand.rotation() * 3.14159265f / 180;
    const kk::Vec2 p = hand.position();
    return {(p.x + 50 * wr * std::sin(r)) / wr, (p.y + 50 * hr * std::cos(r)) / hr};
}

// Drawn and somewhere on the screen.
inline bool handOnScreen(const kk::Sprite& hand) {
    const kk::Size s = kk::Director::instance().visibleSize();
    const kk::Vec2 p = hand.position();
    return hand.isVisible() && hand.opacity() > 0 && p.x >= 0 && p.y >= 0 && p.x <= s.width &&
           p.y <= s.height;
}

}  // namespace game_test

// How the game's screen sits in a window of any size: scaled by one factor so that it
// fits, centred, with bars where the window's shape differs. Window coordinates are
// pixels from the top-left corner; the game's are points from the bottom-left corner.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace kk {

struct Viewport {
    float scale = 1;
    float left = 0, top = 0;  // where the game's top-left corner lands, in window pixels
    float width = 0, height = 0;

    // The largest centred fit of `game` into `window`.
    static Viewport fit(Size game, Size window) {
        Viewport v;
        if (game.width <= 0 || game.height <= 0)
            return v;
        v.scale = std::min(window.width / game.width, window.height / game.height);
        v.width = game.width * v.scale;
        v.height = game.height * v.scale;
        v.left = (window.width - v.width) / 2;
        v.top = (window.height - v.height) / 2;
        return v;
    }

    // A window pixel in game points (y up); points in the bars lie outside the screen.
    Vec2 toGame(float x, float y, Size game) const {
        if (scale <= 0)
            return {x, game.height - y};
        return {(x - left) / scale, game.height - (y - top) / scale};
    }
};

// The largest size of `want`'s shape that fits in `room` (want itself when it fits).
inline Size fitInside(Size want, Size room) {
    if (want.width <= room.width && want.height <= room.height)
        return want;
    const float s = std::min(room.width / want.width, room.height / want.height);
    return {std::max(1.0f, want.width * s), std::max(1.0f, want.height * s)};
}

// The game's screen inside `room`: the largest size whose shape lies between 4:3 and 16:9
// (room itself when it does), so that no screen is stretched wider or narrower than the
// pictures were drawn for. A wider room gets bars at the sides, a narrower one above and below.
inline Size screenShapeWithin(Size room) {
    if (room.width <= 0 || room.height <= 0)
        return room;
    if (room.width * 9 > room.height * 16)
        return {std::floor(room.height * 16 / 9), room.height};
    if (room.width * 3 < room.height * 4)
        return {room.width, std::floor(room.width * 3 / 4)};
    return room;
}

}  // namespace kk

#include "engine/sdl/placeholder_picture.h"

#include <algorithm>
#include <cmath>

namespace kk::sdl {

namespace {
constexpr Uint8 kFace = 214;  // neutral grey: it must not read as one of the game's pieces
constexpr Uint8 kEdge = 150;
}  // namespace

SDL_Surface* makePlaceholderSurface(int width, int height) {
    // Very large boxes gain nothing in a texture that is stretched anyway.
    const int w = std::clamp(width, 1, 1024), h = std::clamp(height, 1, 1024);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    const float radius = std::min(w, h) / 5.0f;
    const float edge = std::max(1.0f, std::min(w, h) / 25.0f);
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            // Distance inward from the rounded outline, at the pixel's centre.
            const float px = x + 0.5f, py = y + 0.5f;
            const float cx = std::clamp(px, radius, w - radius);
            const float cy = std::clamp(py, radius, h - radius);
            const float inside = radius - std::hypot(px - cx, py - cy);
            const float toSide = std::min(std::min(px, w - px), std::min(py, h - py));
            const float depth = (px == cx || py == cy) ? toSide : inside;
            Uint8* p = row + x * 4;
            const Uint8 grey = depth < edge ? kEdge : kFace;
            p[0] = p[1] = p[2] = grey;
            p[3] = depth <= 0 ? 0 : 255;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

}  // namespace kk::sdl

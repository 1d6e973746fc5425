/*
 * Keeps a window's frame, as well as its contents, within the usable area of its display.
 * fitFrameInsideDisplay gathers the frame, the usable bounds and the window's present place from
 * SDL, and only when an edge reaches past those bounds does it take a new rectangle from
 * placeWithFrame, which is arithmetic alone.
 */
#include "engine/sdl/window_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/viewport.h"

namespace kk::sdl {

SDL_Rect placeWithFrame(Size room, const SDL_Rect& usable, const WindowFrame& frame) {
    const int roomW = std::max(1, usable.w - frame.left - frame.right);
    const int roomH = std::max(1, usable.h - frame.top - frame.bottom);
    // With a usable 1280x720 at 0, 0, a 30 pixel title bar and a room of 1280x720, 690 rows
    // remain: the result is 1226x690 at 27, 30.
    const Size inside = fitInside(room, Size(static_cast<float>(roomW), static_cast<float>(roomH)));
    // Rounded down: a pixel over would put the frame's edge off the screen.
    const int w = std::min(roomW, static_cast<int>(std::floor(inside.width + 0.01f)));
    // The 0.01 keeps a float just under a whole number from losing a pixel; min() stops it from
    // passing the room.
    const int h = std::min(roomH, static_cast<int>(std::floor(inside.height + 0.01f)));
    return {usable.x + frame.left + (roomW - w) / 2, usable.y + frame.top + (roomH - h) / 2, w, h};
}

bool fitFrameInsideDisplay(SDL_Window* window, Size room) {
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))
        return true;
    WindowFrame f;
    if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0)
        return true;  // this window system does not say: nothing to wait for
    if (f.top == 0 && f.left == 0 && f.bottom == 0 && f.right == 0)
        return false;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return true;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    // SDL's position and size leave the frame out, so each border is added on its own side.
    const bool inside = x - f.left >= usable.x && y - f.top >= usable.y &&
                        x + w + f.right <= usable.x + usable.w &&
                        y + h + f.bottom <= usable.y + usable.h;
    if (inside)
        return true;
    const SDL_Rect place = placeWithFrame(room, usable, f);
    log("the window, %dx%d in a frame of %d, %d, %d, %d pixels, is fitted to %dx%d at %d, %d "
        "inside the usable %dx%d of the display",
        w, h, f.top, f.left, f.bottom, f.right, place.w, place.h, place.x, place.y, usable.w,
        usable.h);
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
    return true;
}

}  // namespace kk::sdl

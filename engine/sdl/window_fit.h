// The window's opening size and place, its frame counted: a small screen shows the whole
// game, title bar and all. Private to the SDL backend.
#pragma once

#include <SDL.h>

#include "engine/geometry.h"

namespace kk::sdl {

// What the window manager draws around the window, in screen pixels.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The inside of a window asked for at `room`, of room's shape and no larger, placed so that
// with `frame` around it the whole lies in `usable` (the display less its panels). Where it
// has to shrink it is centred there.
SDL_Rect placeWithFrame(Size room, const SDL_Rect& usable, const WindowFrame& frame);

// Once the window manager has framed `window`, shrinks and moves it when its frame reaches
// past the usable area of its display. False while the frame is not known yet (ask again
// after the next events); true once it is, or when there is none to wait for.
bool fitFrameInsideDisplay(SDL_Window* window, Size room);

}  // namespace kk::sdl

// What stands in for a picture whose file is there but cannot be decoded: a plain rounded
// box of the picture's size, so the button or piece it is stays where a child can find it.
// Private to the SDL backend.
#pragma once

#include <SDL.h>

namespace kk::sdl {

// A light grey box with a darker edge and rounded corners (clear outside them), `width` by
// `height` pixels; the caller frees it. Null when SDL cannot make the surface.
SDL_Surface* makePlaceholderSurface(int width, int height);

}  // namespace kk::sdl

// The game's own icon on its window, for the task bar, the window switcher and the title bar.
// Private to the SDL backend.
#pragma once

#include <SDL.h>

namespace kk::sdl {

// Gives `window` the icon drawn at several sizes under the resource folder's icon/ (the
// same drawing as the launcher's), so a desktop shows a sharp one at any size. A window
// system that takes one picture only gets the largest. False when no icon could be read.
bool setWindowIcon(SDL_Window* window);

}  // namespace kk::sdl

// A start that fails before the window opens, said where a family started from the desktop
// can see it.
#include <SDL.h>
#include <unistd.h>

#include <cstring>

#include "engine/sdl/sdl_backend.h"

namespace kk::sdl {

bool showProblemBox(const std::string& title, const std::string& words) {
    if (isatty(STDERR_FILENO))
        return false;
    const bool ours = SDL_WasInit(SDL_INIT_EVERYTHING) == 0;
    if (ours && SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    // SDL's stand-in drivers have no screen to show a box on.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool screen =
        driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    const bool shown = screen && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                                          words.c_str(), nullptr) == 0;
    if (ours)
        SDL_Quit();
    return shown;
}

}  // namespace kk::sdl

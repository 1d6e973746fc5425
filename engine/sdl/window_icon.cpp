/*
 * Loads the icon's pictures at several sizes and hands them to the window. setWindowIcon owns the
 * surfaces from readIcons until it frees them, gives SDL the last one, then lets setAllSizes
 * publish the whole set where X11 is built in and in use.
 */
#include "engine/sdl/window_icon.h"

#include <SDL_image.h>
#include <SDL_syswm.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"

#if defined(KK_HAVE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace kk::sdl {

namespace {

// Kept in ascending order: setWindowIcon takes the last picture read as the largest.
constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

std::vector<SDL_Surface*> readIcons() {
    std::vector<SDL_Surface*> icons;
    for (int n : kSizes) {
        const std::string path = resourcePath("icon/kidskitchen-" + std::to_string(n) + ".png");
        SDL_Surface* read = IMG_Load(path.c_str());
        // A size that fails to load is skipped, so the others still serve.
        if (!read)
            continue;
        // One format for all, so that setAllSizes can read each pixel as a Uint32 with alpha in
        // the top byte.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(read);
        if (argb)
            icons.push_back(argb);
    }
    return icons;
}

#if defined(KK_HAVE_X11)
// The window manager's property holds every size one after the other: width, height, then
// the pixels as ARGB, each in a long (Xlib's way of passing 32-bit items).
bool setAllSizes(SDL_Window* window, const std::vector<SDL_Surface*>& icons) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the structure, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    std::vector<long> data;
    for (SDL_Surface* s : icons) {
        data.push_back(s->w);
        data.push_back(s->h);
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            // Rows are stepped by pitch, which counts bytes and may exceed the width's four per
            // pixel.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                              y * s->pitch);
            for (int x = 0; x < s->w; ++x) data.push_back(static_cast<long>(row[x]));
        }
        SDL_UnlockSurface(s);
    }
    Display* display = info.info.x11.display;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    // The length counts longs, not bytes: a 16x16 picture alone gives 2 + 256 = 258.
    XChangeProperty(display, info.info.x11.window, icon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
    XFlush(display);
    return true;
}
#else
bool setAllSizes(SDL_Window*, const std::vector<SDL_Surface*>&) {
    return false;
}
#endif

}  // namespace

bool setWindowIcon(SDL_Window* window) {
    std::vector<SDL_Surface*> icons = readIcons();
    if (icons.empty()) {
        log("the window's icon cannot be read under %s/icon", resourceDir().c_str());
        return false;
    }
    // Every window system takes one picture; X11 takes them all, each size drawn for itself.
    SDL_SetWindowIcon(window, icons.back());
    // Comes after SDL's own call, since PropModeReplace overwrites the property; if it returns
    // false, SDL's single picture stands.
    setAllSizes(window, icons);
    for (SDL_Surface* s : icons) SDL_FreeSurface(s);
    return true;
}

}  // namespace kk::sdl

// The SDL platform: a window with sound and input, and offscreen drawing to PNG files.
// Nothing here exposes SDL; only engine/sdl/ includes its headers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/geometry.h"

namespace kk::sdl {

// A window of `room` size, titled `title`, with sound when an audio device is there
// (silence otherwise, said once in the log). The game's screen is screenShapeWithin(room).
// The window opens at `room` (or the largest of its shape that fits the display) and can be
// resized: the frame keeps its shape, scaled to fit with bars around it, and touches are
// mapped back through the fit of the frame shown. The frame is drawn again whenever the
// window system asks for it, even while the game rests. `fullscreen` starts in full screen,
// which F11 and Alt+Enter toggle: the same game either way, letterboxed. Null, with a line
// in the log, when there is no display. The backend owns the window and SDL itself: make
// one at a time.
std::unique_ptr<Backend> createWindowBackend(Size room, const std::string& title,
                                             bool fullscreen = false);

// Shows `words` in a message box titled `title` when no terminal takes standard error (the
// game was started from the desktop's menu) and a window system is there; false when no
// box was shown. It waits for the box to be closed.
bool showProblemBox(const std::string& title, const std::string& words);

// Draws frames into PNG files without a display.
std::unique_ptr<OffscreenRenderer> createOffscreenRenderer();

// Reads a PNG as rows of RGBA bytes, top row first (for checking written frames).
bool readPngPixels(const std::string& path, int& width, int& height,
                   std::vector<unsigned char>& rgba);

}  // namespace kk::sdl

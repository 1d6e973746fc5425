// The SDL platform: a window with sound and input, and offscreen drawing to PNG files.
// Nothing here exposes SDL; only engine/sdl/ includes its headers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/geometry.h"

namespace kk::sdl {

// A window for a game screen of `points` size, titled `title`, with sound when an audio
// device is there (silence otherwise, said once in the log). The window opens at that size
// (or the largest of its shape that fits the display) and can be resized: the frame keeps
// its shape, scaled to fit, and touches are mapped back. In `fullscreen` the game screen
// takes the display's size. F11 and Alt+Enter toggle full screen. Null, with a line in the
// log, when there is no display. The backend owns the window and SDL itself: make one at
// a time.
std::unique_ptr<Backend> createWindowBackend(Size points, const std::string& title,
                                             bool fullscreen = false);

// Draws frames into PNG files without a display.
std::unique_ptr<OffscreenRenderer> createOffscreenRenderer();

// Reads a PNG as rows of RGBA bytes, top row first (for checking written frames).
bool readPngPixels(const std::string& path, int& width, int& height,
                   std::vector<unsigned char>& rgba);

}  // namespace kk::sdl

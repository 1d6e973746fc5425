// What a platform provides: a screen size, sound, input and a way to show frames.
// The headless backend is the reference; the SDL backend adds a window.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace kk {

class Director;

// Draws a frame into a PNG file, without a window.
class OffscreenRenderer {
public:
    virtual ~OffscreenRenderer() = default;
    virtual bool writePng(const std::vector<DrawItem>& items, Size screen,
                          const std::string& path) = 0;
    // As writePng, in a picture of `room`'s size with the screen fitted in its middle and
    // bars in the letterbox colour around it (as a window of that size shows it).
    virtual bool writeFramedPng(const std::vector<DrawItem>& items, Size screen, Size room,
                                const std::string& path) {
        (void)room;
        return writePng(items, screen, path);
    }
};

class Backend {
public:
    virtual ~Backend() = default;
    // The visible size in points.
    virtual Size screenSize() const = 0;
    virtual Audio& audio() = 0;
    // Hands pending window input to the director (touches, keys, background and
    // foreground). Returns false once the window has been closed.
    virtual bool pumpEvents(Director& director) = 0;
    // Shows a frame. Headless: nothing.
    virtual void present(const std::vector<DrawItem>& items) = 0;
    // Waits until the next frame is due. Headless: returns at once.
    virtual void waitForNextFrame(double interval) = 0;
    // Waits for the next frame after a frame that showed nothing new: nothing is due on
    // the screen, so the wait may be a plain sleep that input cuts short.
    virtual void restUntilNextFrame(double interval) { waitForNextFrame(interval); }
    // While the game is in the background: sleeps until input arrives or `seconds` pass,
    // so a minimised game costs next to nothing. Headless: returns at once.
    virtual void waitForEvents(double /*seconds*/) {}
    virtual bool writePng(const std::vector<DrawItem>& items, const std::string& path) = 0;
    // Headless backends run on virtual time as fast as possible.
    virtual bool isRealTime() const = 0;
};

}  // namespace kk

// What a platform provides: a screen size, sound, input and a way to show frames.
// The headless backend is the reference; the SDL backend adds a window.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace kk {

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

// Input as the frame takes it from the backend, in screen points.
struct InputEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        Back,    // the device's back key (Escape)
        Select,  // a switch's press (Space, Enter, a mouse button other than the first)
        Background,
        Foreground,
        // The mouse moved or a key went down: nothing the game answers, but someone is there.
        Nudge,
    };
    Kind kind = Kind::Nudge;
    int touch = 0;
    Vec2 at;
};

// The scene a frame shows: the running scene's class name and a number new for each scene
// entered, and the size the shown scene was laid out at.
struct FrameScene {
    std::string name;
    unsigned long number = 0;
    Size size;
};

class Backend {
public:
    virtual ~Backend() = default;
    // The visible size in points.
    virtual Size screenSize() const = 0;
    virtual Audio& audio() = 0;
    // Appends the input that came since the last call. False once the window has been closed.
    virtual bool takeInput(std::vector<InputEvent>& events) = 0;
    // Shows a frame of `scene`. Headless: nothing.
    virtual void present(const std::vector<DrawItem>& items, const FrameScene& scene) = 0;
    // The platform's clock, in seconds. Headless: no clock (virtual time).
    virtual double clock() const { return 0; }
    // Waits until `clock()` reaches `due` (at once when it has). `still`: the frame showed
    // nothing new, so the wait may be a plain sleep that input cuts short. Headless and the
    // page (whose own frames pace it): returns at once.
    virtual void waitUntil(double /*due*/, bool /*still*/) {}
    // While the game is in the background: sleeps until input arrives or `seconds` pass,
    // so a minimised game costs next to nothing. Headless: returns at once.
    virtual void waitForEvents(double /*seconds*/) {}
    virtual bool writePng(const std::vector<DrawItem>& items, const std::string& path) = 0;
    // Headless backends run on virtual time as fast as possible.
    virtual bool isRealTime() const = 0;
};

}  // namespace kk

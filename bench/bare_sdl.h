// The baseline: a plain SDL2 program that draws a recorded draw list with the same
// picture files, the way one would write it by hand (one copy call per picture, a fill
// for the fade), with nothing of the game's engine in between.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw_list.h"

namespace bench {

// Waits until the drawing sent to the current GL context is done (nothing without one), so
// a frame's time includes the rendering and not only the sending of it.
void finishDrawing();

class BareSdl {
public:
    // A 1024x768 window (`density` times as many pixels each way, drawing the pictures of
    // the set the game reads) with the software renderer or the default one (with vertical
    // sync asked for). Null, with the reason on standard error, when SDL cannot.
    static std::unique_ptr<BareSdl> open(bool software, int density = 1);
    ~BareSdl();
    BareSdl(const BareSdl&) = delete;
    BareSdl& operator=(const BareSdl&) = delete;

    // Loads the pictures of these lists and prepares every list's copy calls.
    void prepare(const std::vector<std::vector<kk::DrawItem>>& lists);
    // Lets every picture go, so the next prepare loads them afresh.
    void forgetPictures();
    // Draws `still` once into a texture of the window's size, then prepares `moving` as the
    // lists drawn over it: what a hand-written program showing one unchanging picture and a
    // moving hand would do.
    void prepareOver(const std::vector<kk::DrawItem>& still,
                     const std::vector<std::vector<kk::DrawItem>>& moving);
    // Clears, copies the still picture (when prepared over one), draws list `i` of the
    // prepared ones and presents.
    void drawFrame(size_t i);
    // Draws nothing new: waits for events for `seconds`.
    void waitForEvents(double seconds);
    size_t lists() const;
    // Sleeps until the next tick of `hz` after the last one (the offscreen display has no
    // vertical blank to wait for).
    void pace(double hz);

private:
    BareSdl() = default;
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace bench

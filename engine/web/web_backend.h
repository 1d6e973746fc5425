// The browser platform: a canvas filling the page, Web Audio, and the page's touch, mouse
// and keyboard events. Only engine/web/ talks to the browser, through the page's own script
// (page/page.js), which must be loaded before the program.
#pragma once

#include <functional>
#include <memory>

#include "engine/backend.h"
#include "engine/frame_loop.h"

namespace kk::web {

// The page as a backend. The game's screen takes the page's size, the longer side as its
// width (a phone held upright starts in landscape all the same), kept between 4:3 and 16:9;
// the canvas follows the page at every resize, and each scene is fitted into it with bars
// at the size it was laid out for, so a scene made after the page changed takes the new
// size. Touches and the mouse are mapped back through the same fit; the first finger
// down (or the mouse) drives the game as touch 0 until it is lifted, and fingers put down
// meanwhile are left out. Hiding the page, or holding a phone upright, is the background.
// There is no back key: the only screen that answers it closes the game, which a page
// cannot do. One at a time: the page has one canvas.
std::unique_ptr<Backend> createPageBackend();

// Runs `step` (one step of game time, paced by `loop`) from the browser's animation frames,
// as many times as `loop` has steps due (a fast display does not speed the game up; a slow
// one takes several steps a frame), then draws the frame. Runs the first frame at once,
// then returns; when `step` returns false the loop stops and the page is told the game has
// ended. A page opened for a test may pace the steps itself instead.
void runPageLoop(FrameLoop& loop, std::function<bool()> step);

}  // namespace kk::web

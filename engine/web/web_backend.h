// The browser platform: a canvas filling the page, Web Audio, and the page's touch, mouse
// and keyboard events. Only engine/web/ talks to the browser, through the page's own script
// (page/page.js), which must be loaded before the program.
#pragma once

#include <functional>
#include <memory>

#include "engine/backend.h"

namespace kk::web {

// The page as a backend. The game's screen takes the page's size at the start, the longer
// side as its width (a phone held upright starts in landscape all the same); later the
// canvas follows the page and the screen is fitted into it with bars, as in the desktop's
// window. Touches (every finger, the first as touch 0) and the mouse (one more finger) are
// mapped back through the same fit. Hiding the page is the background, Escape the back
// key. One at a time: the page has one canvas.
std::unique_ptr<Backend> createPageBackend();

// Runs `frame` from the browser's animation frames, once per animation interval due (a
// fast display does not speed the game up; a slow one catches up a few frames at most).
// Returns at once; when `frame` returns false the loop stops and the page is told the game
// has ended.
void runPageLoop(std::function<bool()> frame);

}  // namespace kk::web

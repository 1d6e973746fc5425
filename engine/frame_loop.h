// The frame loop of a window and of the page. Game time moves in fixed steps of the
// director's interval; a platform with a clock keeps them to it: a step is taken when it is
// due, and when drawing is slow, several are taken per drawn frame. Input reaches the
// director as events taken from the backend between steps, and a frame is handed to the
// backend only when it shows something new. A screen left alone rests (see Director).
#pragma once

#include <vector>

#include "engine/backend.h"
#include "engine/director.h"

namespace kk {

// When the game's steps are due on the platform's clock.
class FrameClock {
public:
    // After a stall longer than this (a window dragged, a machine that froze), the steps
    // take up again from now rather than racing through the time missed.
    static constexpr double kMostBehind = 0.5;

    // A step of `step` seconds was taken at `now`: the next is due a step later.
    void stepped(double now, double step);
    // Half a step or more late: the next step is taken at once, without drawing.
    bool behind(double now) const { return m_started && now >= m_due + m_step / 2; }
    // A step is due at `now`: within half a step, so a display at the game's own rate
    // takes one step each frame whatever its jitter, and a faster one a step every few.
    bool due(double now) const { return !m_started || now + m_step / 2 >= m_due; }
    double next() const { return m_due; }
    // The next step is due at once, and the schedule starts from it.
    void restart() { m_started = false; }

private:
    double m_due = 0;
    double m_step = 1.0 / 60;
    bool m_started = false;
};

class FrameLoop {
public:
    // However slow the drawing, a frame is drawn at least once in this many steps.
    static constexpr int kMostStepsUndrawn = 30;
    // How long a resting screen sleeps at a time, unless input comes.
    static constexpr double kRestSleep = 0.25;

    FrameLoop(Director& director, Backend& backend) : m_director(director), m_backend(backend) {}

    // Hands the input that came since the last call to the director. False once the
    // window has been closed.
    bool takeInput();
    // One event as the director takes it.
    static void deliver(Director& director, const InputEvent& e);
    // After a step of game time, on a platform with a clock: the screen rests when it may,
    // the frame is drawn when the game keeps up with the clock (and shows something new),
    // and the loop waits until the next step is due. In the background it waits for the
    // window to come back.
    void pace();
    // Off: the caller paces the steps itself (a test's page): every step is drawn and takes
    // its input, and the screen never rests, as in a headless run.
    void keepToClock(bool on) { m_keepToClock = on; }
    // Whether the next step is due by the clock (the page's frames ask).
    bool stepDue() const { return m_clock.due(m_backend.clock()); }
    // Hands the frame to the backend when it differs from the one shown. True when it did.
    bool show();

private:
    Director& m_director;
    Backend& m_backend;
    FrameClock m_clock;
    int m_undrawn = 0;    // steps since a frame was last drawn
    bool m_late = false;  // the last step was behind the clock
    bool m_keepToClock = true;
    std::vector<InputEvent> m_input;
    // The last frame shown, and the buffer the next one is collected into.
    std::vector<DrawItem> m_items, m_lastItems;
    FrameScene m_scene;  // that frame's scene
    bool m_presented = false;
};

}  // namespace kk

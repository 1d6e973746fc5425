#include "engine/frame_loop.h"

#include "engine/touch.h"

namespace kk {

void FrameClock::stepped(double now, double step) {
    m_step = step;
    if (!m_started || now > m_due + kMostBehind)
        m_due = now;
    m_due += step;
    m_started = true;
}

bool FrameLoop::takeInput() {
    // A step late on the clock stands for time already past: the input waits for the step
    // that catches up, a moment later.
    if (m_late)
        return true;
    m_input.clear();
    const bool open = m_backend.takeInput(m_input);
    for (const InputEvent& e : m_input) deliver(m_director, e);
    return open;
}

void FrameLoop::deliver(Director& director, const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::TouchBegan: director.touchBegan(e.touch, e.at); break;
        case K::TouchMoved: director.touchMoved(e.touch, e.at); break;
        case K::TouchEnded: director.touchEnded(e.touch, e.at); break;
        case K::TouchCancelled: director.touchCancelled(e.touch); break;
        case K::Back: director.keyReleased(kKeyBack); break;
        case K::Select: director.keyPressed(kKeySelect); break;
        case K::Background: director.enterBackground(); break;
        case K::Foreground: director.enterForeground(); break;
        case K::Nudge: director.noteInput(); break;
    }
}

bool FrameLoop::show() {
    m_items.clear();
    m_director.collectDrawItems(m_items);
    const Scene* shown = m_director.shownScene();
    const Size size = shown ? shown->contentSize() : m_backend.screenSize();
    const unsigned long number = m_director.scenesEntered();
    // A frame that shows what the screen already shows is not drawn again, so a still
    // screen costs next to nothing (a laptop on battery, a paused child).
    if (m_presented && m_items == m_lastItems && number == m_scene.number &&
        size.width == m_scene.size.width && size.height == m_scene.size.height)
        return false;
    if (number != m_scene.number ||
        !m_presented) {  // named once a scene: a frame allocates nothing
        const Scene* running = m_director.runningScene();
        m_scene.name = running ? running->layerClassName() : "";
        m_scene.number = number;
    }
    m_scene.size = size;
    m_backend.present(m_items, m_scene);
    m_lastItems.swap(m_items);
    m_presented = true;
    return true;
}

void FrameLoop::pace() {
    if (!m_director.isAnimating()) {
        // In the background nothing is drawn: wait for the window to come back, then take
        // up the steps from then.
        m_backend.waitForEvents(0.5);
        m_clock.restart();
        m_late = false;
        return;
    }
    if (!m_keepToClock) {  // each step is one the caller asked for, and shown
        m_late = false;
        show();
        return;
    }
    if (!m_director.resting() && m_director.mayRest() && !m_backend.audio().effectSounding())
        m_director.rest();
    const double now = m_backend.clock();
    m_clock.stepped(now, m_director.animationInterval());
    m_late = m_clock.behind(now);
    if (m_director.resting()) {
        // Nothing changes while resting (the window repaints on its own): the loop wakes a
        // few times a second, or at the first input, and takes the steps due at once.
        m_undrawn = 0;
        if (!m_late)
            m_backend.waitUntil(m_clock.next() + kRestSleep, true);
        return;
    }
    bool drawn = false;
    if (!m_late || ++m_undrawn >= kMostStepsUndrawn) {
        m_late = false;
        m_undrawn = 0;
        drawn = show();
    } else {
        return;  // late: the next step at once
    }
    m_backend.waitUntil(m_clock.next(), !drawn);
}

}  // namespace kk

// The director runs one scene at a time and drives the frame.
//
// A frame: (1) a requested replacement is installed (a second request before this
// point wins, and the superseded scene is released without ever being entered);
// (2) actions of the running scene step, then pending one-shot calls; (3) a fade
// advances; (4) end-of-frame observers run. Input is handed in between frames.
//
// Touches: a listener gets only touches that began while its node was in the running
// scene. When the scene is replaced, the rest of a touch in progress reaches nobody.
// While a fade runs no touch reaches either scene (actions keep running on both).
//
// Rest: a screen left alone (no input for kRestAfter seconds of game time) with nothing
// finite under way (a scene change, an action that ends, a one-shot call that is not a
// watch) may be put to rest by the frame loop: its frames then only count time, so the
// repeating animations hold where they are, until the next input wakes it.
//
// Leaving: a scene that was entered is left when it stops being the running one (a
// direct replacement, the end of a fade away from it, or reset); every node of it then
// gets onExit, before the scene is released. A scene that was never entered is not left.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/draw_list.h"
#include "engine/node.h"

namespace kk {

class Director {
public:
    static Director& instance();
    // Back to a fresh state (no scene, default interval); used between runs and tests.
    void reset();

    // A backend handed in is no view this director made: the view's name goes with it.
    void setBackend(Backend* backend) {
        m_backend = backend;
        m_viewName.clear();
    }
    Backend* backend() const { return m_backend; }
    // The view is the drawing surface; the platform says how to make one.
    bool hasView() const { return m_backend != nullptr; }
    void setViewFactory(std::function<Backend*(const std::string& name)> f) {
        m_viewFactory = std::move(f);
    }
    bool createView(const std::string& name);
    const std::string& viewName() const { return m_viewName; }
    // The drawing surface the game asks for at start. Kept as the game's start-up asks for
    // it; no backend reads it (each makes the surface its platform gives).
    struct SurfaceAttributes {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    };
    void setSurfaceAttributes(const SurfaceAttributes& a) { m_attributes = a; }
    const SurfaceAttributes& surfaceAttributes() const { return m_attributes; }
    Size visibleSize() const;
    // Sound goes to the override when one is set (a recorder, say), else the backend's.
    Audio& audio();
    void setAudioOverride(Audio* audio) { m_audioOverride = audio; }

    void runWithScene(const Ref<Scene>& scene);
    void replaceScene(const Ref<Scene>& scene);
    void replaceSceneWithFade(float duration, const Ref<Scene>& scene);
    Scene* runningScene() const { return m_running.get(); }
    // A replacement requested and not yet installed, or a fade under way.
    bool isChangingScene() const { return m_pending || m_fade.to; }

    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double animationInterval() const { return m_interval; }
    void setDisplayStats(bool on) { m_stats = on; }
    bool displayStats() const { return m_stats; }
    // Background and foreground: a stopped director runs no frames.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // The platform's background and foreground events (a minimised window, a hidden tab)
    // go to the application through these; with no application listening, the frame loop
    // simply stops and starts.
    std::function<void()> onEnterBackground, onEnterForeground;
    void enterBackground() { onEnterBackground ? onEnterBackground() : stopAnimation(); }
    void enterForeground() { onEnterForeground ? onEnterForeground() : startAnimation(); }
    // Ends the run; the program closes.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    // One frame of `animationInterval` seconds (nothing while stopped).
    void frame();
    // Someone is there: a touch, a key, the mouse moved. Wakes a resting screen.
    void noteInput();
    static constexpr double kRestAfter = 30;
    bool mayRest() const;
    void rest();
    bool resting() const { return m_resting; }
    // Each scene entered gets the next number.
    unsigned long scenesEntered() const { return m_entered; }
    double time() const { return m_time; }
    unsigned long frames() const { return m_frames; }
    void collectDrawItems(std::vector<DrawItem>& out) const;
    // The scene collectDrawItems shows: during a fade the one leaving, then the one coming.
    const Scene* shownScene() const;

    // Input, in screen points. It goes through the input filter when one is set.
    void touchBegan(int id, Vec2 p);
    void touchMoved(int id, Vec2 p);
    void touchEnded(int id, Vec2 p);
    void touchCancelled(int id);
    void keyReleased(int code);
    // A key pressed down; only the input filter listens (no scene reads key presses).
    void keyPressed(int code);
    // The filter is not owned; it must outlive its setting (reset clears it).
    void setInputFilter(InputFilter* filter) { m_filter = filter; }
    InputFilter* inputFilter() const { return m_filter; }
    // Touches straight to the scenes, past the filter (the filter's own).
    void dispatchTouchBegan(int id, Vec2 p);
    void dispatchTouchMoved(int id, Vec2 p);
    void dispatchTouchEnded(int id, Vec2 p);
    void dispatchTouchCancelled(int id);

    // Observers, for traces and tests.
    std::function<void(Scene&)> onSceneEntered;
    std::function<void()> onFrameEnd;
    // True when a rest begins, false when it ends.
    std::function<void(bool resting)> onRest;

private:
    struct Fade {
        Ref<Scene> from;
        Ref<Scene> to;
        float duration = 0;
        double elapsed = 0;
    };
    struct ActiveTouch {
        Touch touch;
        Scene* scene = nullptr;
        std::vector<std::weak_ptr<Node>> claimed;
    };

    void wake();
    void installPending();
    void enter(const Ref<Scene>& scene);
    static void leave(Scene& scene);
    void stepScene(Scene& scene, float dt);
    bool inRunningScene(Node* node) const;
    std::vector<Ref<Node>> listenersInTouchOrder() const;
    template <class F>
    void deliver(int id, Vec2 p, F&& call, bool finish);

    // The frame's walk over the scene, kept between frames so a frame allocates nothing.
    std::vector<Node*> m_walk;
    std::vector<Node*> m_walkStack;
    bool m_walking = false;

    Backend* m_backend = nullptr;
    InputFilter* m_filter = nullptr;
    Audio* m_audioOverride = nullptr;
    std::function<Backend*(const std::string&)> m_viewFactory;
    std::string m_viewName;
    SurfaceAttributes m_attributes;
    SilentAudio m_silent;
    Ref<Scene> m_running;
    Ref<Scene> m_pending;
    float m_pendingFade = 0;
    Fade m_fade;
    std::map<int, ActiveTouch> m_touches;
    double m_interval = 1.0 / 60;
    double m_time = 0;
    unsigned long m_frames = 0;
    bool m_stats = true;
    bool m_animating = true;
    bool m_ended = false;
    bool m_resting = false;
    double m_lastInput = 0;
    unsigned long m_entered = 0;
};

}  // namespace kk

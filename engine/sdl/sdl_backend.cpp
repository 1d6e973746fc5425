#include "engine/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/log.h"
#include "engine/opening_audio.h"
#include "engine/picture_density.h"
#include "engine/picture_plan.h"
#include "engine/resources.h"
#include "engine/sdl/picture_preloader.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/window_fit.h"
#include "engine/sdl/window_icon.h"
#include "engine/touch.h"
#include "engine/viewport.h"

namespace kk::sdl {

namespace {

// The mouse is touch 0; fingers get the small ids after it.
constexpr int kMouseTouch = 0;
constexpr int kFirstFingerTouch = 1;
// The pointer hides when it has not moved for this long (a child's hand is on the screen).
constexpr Uint64 kPointerRestMs = 3000;
// The bars beside the game when the window's shape differs: the kitchen's cream.
constexpr SDL_Color kBars{kLetterbox.r, kLetterbox.g, kLetterbox.b, 255};
// Textures are made between frames until this long before the next frame is due, and
// for this long at most: the renderer finishes some of that work later, in the next frame.
constexpr Uint64 kWarmUpMarginMs = 2;
constexpr double kTextureWorkMs = 6;
// A scene whose pictures are not ready is shown this many frames late at most; then the
// rest is made at once, a long frame rather than a tap left unanswered.
constexpr int kMostFramesHeld = 30;
// The window manager frames a new window within this long, or is taken to have no frame.
constexpr Uint64 kFrameWaitMs = 2000;
// A frame that made textures for this long is not drawn too.
constexpr double kLittleWorkMs = 2;
// Beside the running scene's pictures and its neighbours', the pictures recently shown that
// are kept (a step back finds them), in bytes of texture.
constexpr size_t kRecentPicturesBudget = 16u << 20;

double megabytes(size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

class WindowBackend : public Backend {
public:
    WindowBackend(Size points, SDL_Window* window, SDL_Renderer* renderer, bool invisible,
                  Size room)
        : m_points(points),
          m_room(room),
          m_invisible(invisible),
          m_framePending(!invisible),
          m_window(window),
          m_renderer(renderer),
          m_preloader(std::make_unique<PicturePreloader>()),
          m_draw(std::make_unique<Renderer>(renderer, m_preloader.get())),
          // The sound card is found while the first frames are drawn.
          m_sound([] {
              std::unique_ptr<Audio> mixer = MixerAudio::open();
              SDL_TLSCleanup();  // SDL's error text for this thread, which SDL did not start
              return mixer;
          }) {
        usePictureDensity(densityForWindow());
        m_sound.onPause = [](Audio& mixer, bool paused) {
            auto& m = static_cast<MixerAudio&>(mixer);
            paused ? m.pauseAll() : m.resumeAll();
        };
        if (m_plan.load(resourcePath("picture_plan.txt"))) {
            log("pictures: those of the running scene and of the scenes one touch away are "
                "held, and %.0f MB of others recently shown",
                megabytes(kRecentPicturesBudget));
            // The first screen's pictures and its neighbours' are read while the game starts;
            // a child may tap at once.
            std::vector<std::string> first;
            for (const PictureId& p : m_plan.wanted(m_plan.first())) first.push_back(p.name());
            m_preloader->want(first);
        } else {
            // Which pictures come next cannot be told: all are decoded ahead.
            log("pictures: %s; all are decoded ahead, and %.0f MB of those not on screen are "
                "held",
                m_plan.error().c_str(), megabytes(kRecentPicturesBudget));
            m_preloader->want(PicturePreloader::allPictures());
        }
    }

    ~WindowBackend() override {
        // Everything made from SDL goes before SDL itself.
        m_sound.close();
        m_offscreen.reset();
        m_draw.reset();
        m_preloader.reset();
        SDL_DestroyRenderer(m_renderer);
        SDL_DestroyWindow(m_window);
        SDL_Quit();
    }

    Size screenSize() const override { return m_points; }

    Audio& audio() override { return m_sound; }

    bool takeInput(std::vector<InputEvent>& events) override;

    void present(const std::vector<DrawItem>& items, const FrameScene& scene) override {
        if (scene.number != m_frameScene.number)
            m_frameScene = scene;
        holdPictures();
        m_latest = items;
        showLatest(m_frameBegan);
    }

    // At a new scene, and when the window's pixels changed: a window moved to another
    // display, resized or made full screen reads another set, the running screen too (the
    // set before draws until the new set's pictures of the frame are all made).
    void holdPictures() {
        const unsigned long scene = m_frameScene.number;
        if (scene == m_scene && !m_densityMayChange)
            return;
        m_densityMayChange = false;
        const bool renew = usePictureDensity(densityForWindow());
        if (renew)
            log("pictures: %zu pictures of the set before are drawn until the new set's are "
                "made",
                m_draw->keepUntilRenewed());
        if (renew || scene != m_scene)
            holdPicturesFor(m_frameScene.name);
        m_scene = scene;
    }

    // A still screen that changed its set is drawn again once the new set's pictures of it
    // are made, though the game presents nothing new.
    void renewStillFrame(Uint64 deadline) {
        holdPictures();
        if (m_draw->hasBefore() && m_framesHeld == 0 && !m_shown.empty() &&
            m_draw->prepare(m_shown, m_points, deadline)) {
            log("pictures: the %dx set is drawn from now on; %zu pictures of the set before let go",
                pictureDensity(), m_draw->letBeforeGo());
            repaint();
        }
    }

    // The latest frame, drawn once every picture it shows has its texture. Until then the
    // frame before stays on the screen (a new scene is never seen half drawn) while the
    // textures are made in the frame's time; the first frame is drawn at once. A frame
    // that made more than a little is drawn in the next one, since the renderer's own
    // work for a frame cannot be told ahead. True when it was drawn.
    bool showLatest(Uint64 began) {
        const Uint64 start = SDL_GetPerformanceCounter();
        const bool whole =
            m_draw->prepare(m_latest, m_points, began + ticks(kTextureWorkMs / 1000.0));
        const bool busy = SDL_GetPerformanceCounter() - start > ticks(kLittleWorkMs / 1000.0);
        const bool drawable =
            whole || (m_draw->hasBefore() && m_draw->drawable(m_latest, m_points));
        if ((!drawable || busy) && !m_shown.empty() && m_framesHeld < kMostFramesHeld) {
            ++m_framesHeld;
            return false;
        }
        if (whole && m_draw->hasBefore())
            log("pictures: the %dx set is drawn from now on; %zu pictures of the set before let go",
                pictureDensity(), m_draw->letBeforeGo());
        if (m_framesHeld > 0)
            log("pictures: the frame before stayed %d frame(s) while textures were made",
                m_framesHeld);
        m_framesHeld = 0;
        m_shown.swap(m_latest);  // the frame presented next is copied into m_latest anew
        drawFrame(m_shown);
        return true;
    }

    void drawFrame(const std::vector<DrawItem>& items) {
        m_drawnAt = SDL_GetTicks();
        m_touchFit = Viewport::fit(m_points, windowSize());
        const SDL_Rect area = pixelArea(Viewport::fit(m_points, outputSize()));
        m_draw->drawKeepingStill(items, m_points, &area, kBars);
        SDL_RenderPresent(m_renderer);
    }

    static Uint64 ticks(double seconds) {
        return static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    }

    // The window's pixels, which a display with scaling makes more than its points.
    Size outputSize() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    DensityChoice densityForWindow() const {
        const Size points = windowSize(), pixels = outputSize();
        const SDL_Rect area = pixelArea(Viewport::fit(m_points, pixels));
        DensityChoice c = chooseDensity(
            Size(static_cast<float>(area.w), static_cast<float>(area.h)), availableDensities());
        char window[96];
        std::snprintf(window, sizeof window,
                      "a window of %.0f x %.0f points on %.0f x %.0f pixels; ", points.width,
                      points.height, pixels.width, pixels.height);
        c.why = window + c.why;
        return c;
    }

    // Once a scene shows: its pictures and its neighbours' are kept or decoded ahead, the
    // rest let go beyond the budget.
    void holdPicturesFor(const std::string& scene) {
        const std::vector<PictureId> wanted = m_plan.wanted(scene);
        // A plan for other scenes (renamed, or another game's) is no plan for this one.
        if (!m_plan.empty() && !scene.empty() && !m_plan.knows(scene))
            warnOnce("pictures: %s has no scene %s: its pictures are decoded as it draws them",
                     resourcePath("picture_plan.txt").c_str(), scene.c_str());
        Renderer::Holding h = m_draw->hold(wanted, kRecentPicturesBudget);
        if (!m_plan.empty())
            m_preloader->want(h.missing);
        log("pictures: %s: %zu wanted (%zu to decode), %zu held (%.1f MB), %zu released "
            "(%.1f MB)",
            scene.c_str(), wanted.size(), h.missing.size(), h.held, megabytes(h.heldBytes),
            h.released, megabytes(h.releasedBytes));
    }

    double clock() const override {
        return static_cast<double>(SDL_GetPerformanceCounter()) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }
    void waitUntil(double due, bool still) override;
    void warmUpBefore(Uint64 deadline);
    void waitForEvents(double seconds) override {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
    }

    bool writePng(const std::vector<DrawItem>& items, const std::string& path) override;

    bool isRealTime() const override { return true; }

private:
    // Mouse and fingers come in window coordinates; the frame is scaled into the window,
    // so they go back through the same fit.
    Size windowSize() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(m_window, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    // Through the fit of the frame on the screen, not the window's latest size: a touch
    // lands on what the child sees.
    Vec2 fromWindow(float x, float y) const { return m_touchFit.toGame(x, y, m_points); }
    Vec2 fromWindow(int x, int y) const {
        return fromWindow(static_cast<float>(x), static_cast<float>(y));
    }
    Vec2 fromFinger(const SDL_TouchFingerEvent& f) const {
        const Size w = windowSize();
        return fromWindow(f.x * w.width, f.y * w.height);
    }
    void toggleFullscreen() {
        const bool full = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN;
        if (SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            warn("cannot change to or from full screen: %s", SDL_GetError());
    }
    void pointerMoved() {
        m_lastMotion = SDL_GetTicks64();
        if (!m_pointerShown)
            SDL_ShowCursor(SDL_ENABLE);
        m_pointerShown = true;
    }
    void restPointer() {
        if (m_pointerShown && SDL_GetTicks64() - m_lastMotion > kPointerRestMs) {
            SDL_ShowCursor(SDL_DISABLE);
            m_pointerShown = false;
        }
    }
    void handleKeyDown(const SDL_KeyboardEvent& e);
    void handleMouseButton(const SDL_MouseButtonEvent& e);
    void handleFinger(const SDL_TouchFingerEvent& f, Uint32 type);
    void handleWindow(const SDL_WindowEvent& e);
    void touch(InputEvent::Kind kind, int id, Vec2 at) { m_input->push_back({kind, id, at}); }
    void nudge() { m_input->push_back({InputEvent::Kind::Nudge, 0, {}}); }
    void select() { m_input->push_back({InputEvent::Kind::Select, 0, {}}); }
    // The frame shown, once more: a resting game presents nothing new by itself.
    void repaint() { drawFrame(m_shown); }
    // A window event from before the frame last drawn asks for nothing that frame did not
    // do (the window shown as it opened, a size the frame was fitted to): drawing it again
    // would cost the next frame.
    void repaintAfter(Uint32 eventTime) {
        if (SDL_TICKS_PASSED(eventTime, m_drawnAt))  // the same millisecond may be after it
            repaint();
    }
    void goToBackground();
    void comeToForeground();
    // The window manager's frame is known only once the window is shown, a few events
    // later: then the window is fitted once, so that the whole of it lies on the screen.
    void fitFrame() {
        if (m_framePending && (fitFrameInsideDisplay(m_window, m_room) ||
                               SDL_GetTicks64() - m_openedAt > kFrameWaitMs))
            m_framePending = false;
    }

    Size m_points;
    Size m_room;  // the size the window was asked for
    // On SDL's offscreen or dummy driver: no one can touch the window, and SDL cannot wait
    // for its events without waking every millisecond.
    bool m_invisible;
    bool m_framePending;
    Uint64 m_openedAt = SDL_GetTicks64();
    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    PicturePlan m_plan;
    unsigned long m_scene = 0;        // the scene's number when pictures were last held
    FrameScene m_frameScene;          // the scene of the last frame presented
    bool m_densityMayChange = false;  // the window's pixels changed since the last frame
    std::unique_ptr<PicturePreloader> m_preloader;
    std::unique_ptr<Renderer> m_draw;
    OpeningAudio m_sound;
    std::unique_ptr<SurfaceRenderer> m_offscreen;
    bool m_mouseDown = false;
    std::map<SDL_FingerID, int> m_fingers;
    bool m_stoppedByWindow = false;
    std::vector<InputEvent>* m_input = nullptr;  // where the events taken go
    Uint64 m_lastMotion = SDL_GetTicks64();
    bool m_pointerShown = true;
    // The frame on the screen, drawn again when the window system has lost it or the
    // window changed size, and the fit it was drawn with.
    std::vector<DrawItem> m_shown;
    // The frame last presented, which waits for its textures while frames are held.
    std::vector<DrawItem> m_latest;
    Uint32 m_drawnAt = 0;  // SDL's ticks when a frame was last drawn
    int m_framesHeld = 0;
    Uint64 m_frameBegan = SDL_GetPerformanceCounter();  // once input was handed over
    Viewport m_touchFit = Viewport::fit(m_points, windowSize());
};

bool WindowBackend::takeInput(std::vector<InputEvent>& events) {
    m_input = &events;
    SDL_Event e;
    bool open = true;
    while (open && SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: handleMouseButton(e.button); break;
            case SDL_MOUSEMOTION:
                // A finger already arrives as a touch of its own.
                if (e.motion.which == SDL_TOUCH_MOUSEID)
                    break;
                pointerMoved();
                if (m_mouseDown)
                    touch(InputEvent::Kind::TouchMoved, kMouseTouch,
                          fromWindow(e.motion.x, e.motion.y));
                else
                    nudge();
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: handleFinger(e.tfinger, e.type); break;
            case SDL_KEYDOWN: handleKeyDown(e.key); break;
            case SDL_KEYUP:
                if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                    e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                    events.push_back({InputEvent::Kind::Back, 0, {}});
                break;
            case SDL_WINDOWEVENT: handleWindow(e.window); break;
            case SDL_APP_DIDENTERBACKGROUND: goToBackground(); break;
            case SDL_APP_DIDENTERFOREGROUND:
                comeToForeground();
                repaint();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                m_draw->forgetStill();
                repaint();
                break;
            default: break;
        }
    }
    m_input = nullptr;
    if (!open)
        return false;
    restPointer();
    fitFrame();
    m_sound.poll();
    m_frameBegan = SDL_GetPerformanceCounter();
    return true;
}

void WindowBackend::handleKeyDown(const SDL_KeyboardEvent& e) {
    if (e.repeat) {
        nudge();
        return;
    }
    const SDL_Scancode code = e.keysym.scancode;
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    if (code == SDL_SCANCODE_F11 || (enter && (e.keysym.mod & KMOD_ALT)))
        toggleFullscreen();
    else if (enter || code == SDL_SCANCODE_SPACE)
        select();  // a switch sends one of these
    else
        nudge();
}

void WindowBackend::handleMouseButton(const SDL_MouseButtonEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID)
        return;
    // The other buttons are presses, as a switch's (a switch box may send any of them).
    if (e.button != SDL_BUTTON_LEFT) {
        if (e.type == SDL_MOUSEBUTTONDOWN)
            select();
        return;
    }
    const Vec2 p = fromWindow(e.x, e.y);
    if (e.type == SDL_MOUSEBUTTONDOWN && !m_mouseDown) {
        m_mouseDown = true;
        touch(InputEvent::Kind::TouchBegan, kMouseTouch, p);
    } else if (e.type == SDL_MOUSEBUTTONUP && m_mouseDown) {
        m_mouseDown = false;
        touch(InputEvent::Kind::TouchEnded, kMouseTouch, p);
    }
}

void WindowBackend::handleFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
    // Touches SDL makes up from the mouse would repeat touch 0.
    if (f.touchId == SDL_MOUSE_TOUCHID)
        return;
    const Vec2 p = fromFinger(f);
    if (type == SDL_FINGERDOWN) {
        if (m_fingers.count(f.fingerId))
            return;
        // The smallest id no finger holds, so ids stay small across many touches.
        auto taken = [this](int id) {
            for (const auto& held : m_fingers)
                if (held.second == id)
                    return true;
            return false;
        };
        int id = kFirstFingerTouch;
        while (taken(id)) ++id;
        m_fingers[f.fingerId] = id;
        touch(InputEvent::Kind::TouchBegan, id, p);
        return;
    }
    auto found = m_fingers.find(f.fingerId);
    if (found == m_fingers.end())
        return;
    const int id = found->second;
    if (type == SDL_FINGERMOTION) {
        touch(InputEvent::Kind::TouchMoved, id, p);
    } else {
        m_fingers.erase(found);
        touch(InputEvent::Kind::TouchEnded, id, p);
    }
}

void WindowBackend::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: goToBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            comeToForeground();
            repaintAfter(e.timestamp);
            break;
        // A resting game draws nothing new by itself: the frame is fitted again at once,
        // before any touch that follows in the queue is mapped.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            m_densityMayChange = true;
            repaintAfter(e.timestamp);
            break;
        default: break;
    }
}

void WindowBackend::goToBackground() {
    if (m_stoppedByWindow)
        return;
    m_stoppedByWindow = true;
    m_input->push_back({InputEvent::Kind::Background, 0, {}});
    // The game leaves its sound alone in the background; the desktop holds it meanwhile.
    m_sound.setPaused(true);
}

void WindowBackend::comeToForeground() {
    // Only a stop of ours is undone: the window being shown says nothing about a
    // director stopped for another reason.
    if (!m_stoppedByWindow)
        return;
    m_stoppedByWindow = false;
    m_sound.setPaused(false);
    m_input->push_back({InputEvent::Kind::Foreground, 0, {}});
}

void WindowBackend::warmUpBefore(Uint64 deadline) {
    // Pictures decoded ahead become textures in what is left of a frame, a step at a time,
    // so that a first visit finds its pictures ready.
    const Uint64 margin = SDL_GetPerformanceFrequency() * kWarmUpMarginMs / 1000;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (deadline > margin)
        m_draw->warmUp(std::min(deadline - margin, now + ticks(kTextureWorkMs / 1000.0)));
}

void WindowBackend::waitUntil(double due, bool still) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const auto dueAt = static_cast<Uint64>(due * static_cast<double>(frequency));
    // A frame held for its pictures is due all the same, though the game draws nothing new.
    if (still && m_framesHeld > 0)
        showLatest(SDL_GetPerformanceCounter());
    if (still)
        renewStillFrame(SDL_GetPerformanceCounter() + ticks(kTextureWorkMs / 1000.0));
    // A game late on the clock still gives the pictures decoded ahead a little time.
    warmUpBefore(std::max(
        dueAt, SDL_GetPerformanceCounter() + ticks((kLittleWorkMs + kWarmUpMarginMs) / 1000.0)));
    Uint64 now = SDL_GetPerformanceCounter();
    if (still) {
        // Nothing new is due on the screen: a plain sleep, which input ends early.
        if (now < dueAt) {
            const Uint64 leftMs = (dueAt - now) * 1000 / frequency;
            if (leftMs > 0 && m_invisible)
                SDL_Delay(static_cast<Uint32>(leftMs));
            else if (leftMs > 0)
                SDL_WaitEventTimeout(nullptr, static_cast<int>(leftMs));
        }
        return;
    }
    while (now < dueAt) {
        const Uint64 leftMs = (dueAt - now) * 1000 / frequency;
        // Sleep for all but the last millisecond, whose end a sleep would overshoot.
        if (leftMs > 1)
            SDL_Delay(static_cast<Uint32>(leftMs - 1));
        else
            SDL_Delay(0);
        now = SDL_GetPerformanceCounter();
    }
}

bool WindowBackend::writePng(const std::vector<DrawItem>& items, const std::string& path) {
    // The frame is drawn again into a texture of the game's size with the window's own
    // textures, so a screenshot keeps no second copy of the pictures.
    const int w = static_cast<int>(std::ceil(m_points.width));
    const int h = static_cast<int>(std::ceil(m_points.height));
    SDL_Texture* target = SDL_RenderTargetSupported(m_renderer)
                              ? SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_TARGET, w, h)
                              : nullptr;
    if (!target) {
        if (!m_offscreen)
            m_offscreen = std::make_unique<SurfaceRenderer>();
        return m_offscreen->writePng(items, m_points, path);
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_SetRenderTarget(m_renderer, target) == 0;
    if (ok) {
        m_draw->draw(items, m_points);
        ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                  shot->pitch) == 0;
        SDL_SetRenderTarget(m_renderer, nullptr);
    }
    if (ok) {
        const std::string problem = savePng(shot, path);
        if (!problem.empty())
            warn("%s", problem.c_str());
        ok = problem.empty();
    }
    if (shot)
        SDL_FreeSurface(shot);
    SDL_DestroyTexture(target);
    return ok;
}

}  // namespace

std::unique_ptr<Backend> createWindowBackend(Size room, const std::string& title, bool fullscreen) {
#if defined(__GLIBC__)
    // Pictures' pixels come and go as scenes change. Each big buffer gets its own mapping,
    // given back to the system when it is let go; left to itself, the allocator keeps the
    // largest freed size in its heap from then on, and the heap does not shrink.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // A mouse is a mouse; finger events made up from it would be delivered twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("No display for the window: %s", SDL_GetError());
        return nullptr;
    }
    // With no display SDL falls back on its offscreen driver, which draws nowhere; that
    // is only wanted when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        log("No display for the window (only SDL's %s driver)", driver);
        SDL_Quit();
        return nullptr;
    }
    // Full screen, asked for at the start or with F11, shows the same game: its shape is
    // fixed here and the display's own shape only adds bars.
    // A display with scaling gives the window its own pixels, and the pictures a denser set.
    // Hidden until its renderer is made: a renderer of another kind than the window makes
    // the window again, and a shown one would open, vanish and open again.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const Size points = screenShapeWithin(room);
    Size opening = room;
    SDL_Rect usable;
    // SDL's offscreen display has a made-up size: a window no one sees opens as asked.
    if (!invisible && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        opening = fitInside(room, Size(static_cast<float>(usable.w), static_cast<float>(usable.h)));
    const int w = static_cast<int>(opening.width + 0.5f);
    const int h = static_cast<int>(opening.height + 0.5f);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        log("Cannot open the window: %s", SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    // Vertical sync where the renderer offers it: no torn frames, and no frames the screen
    // cannot show.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log("Cannot draw in the window: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    // Before it is shown, so the desktop ties the window to the game's icon from the start.
    if (!invisible)
        setWindowIcon(window);
    SDL_ShowWindow(window);
    return std::make_unique<WindowBackend>(points, window, renderer, invisible, room);
}

std::unique_ptr<OffscreenRenderer> createOffscreenRenderer() {
    return std::make_unique<SurfaceRenderer>();
}

bool readPngPixels(const std::string& path, int& width, int& height,
                   std::vector<unsigned char>& rgba) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return false;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface)
        return false;
    width = surface->w;
    height = surface->h;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * width * 4],
                    static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch,
                    static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace kk::sdl

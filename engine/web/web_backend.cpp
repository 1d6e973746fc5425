#include "engine/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/picture_density.h"
#include "engine/resources.h"
#include "engine/touch.h"
#include "engine/viewport.h"
#include "engine/web/page_pictures.h"
#include "engine/web/web_audio.h"

// The page's side of each call lives in page/page.js (the global KK).
EM_JS(void, kk_js_screen_size, (float* out), {
    var s = KK.screenSize();
    HEAPF32[out >> 2] = s[0];
    HEAPF32[(out >> 2) + 1] = s[1];
});
EM_JS(void, kk_js_page_size, (float* out), {
    var s = KK.pageSize();
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = s[i];
});
EM_JS(int, kk_js_needs_redraw, (), { return KK.needsRedraw() ? 1 : 0; });
EM_JS(void, kk_js_picture_set, (const char* folder), { KK.pictureSet(UTF8ToString(folder)); });
EM_JS(int, kk_js_draw,
      (const float* items, int count, float left, float top, float width, float height), {
          return KK.draw(HEAPF32.subarray(items >> 2, (items >> 2) + count * 11), count, left, top,
                         width, height)
                     ? 1
                     : 0;
      });
EM_JS(int, kk_js_next_event, (int* key, float* xy), {
    var e = KK.input.shift();
    if (!e)
        return 0;
    HEAP32[key >> 2] = e.key;
    HEAPF32[xy >> 2] = e.x;
    HEAPF32[(xy >> 2) + 1] = e.y;
    return e.kind;
});
EM_JS(void, kk_js_frame_done, (double workMs), { KK.frameDone(workMs); });
EM_JS(void, kk_js_game_ended, (), { KK.gameEnded(); });
EM_JS(int, kk_js_paced_by_test, (), { return KK.pacedByTest() ? 1 : 0; });
EM_JS(int, kk_js_test_frame, (), { return KK.testFrame() ? 1 : 0; });

namespace kk::web {

namespace {

// What the page queues; the same numbers as in page.js.
enum EventKind { kNone = 0, kDown = 1, kMove = 2, kUp = 3, kCancel = 4, kSelect = 6 };
// Floats per drawn item handed to the page: kind, picture, the canvas transform (6),
// width, height, opacity. A fill puts its colour where the picture and transform go.
constexpr int kItemFloats = 11;

class PageBackend;
PageBackend* g_page = nullptr;

class PageBackend : public Backend {
public:
    PageBackend() : m_points(pageScreen()), m_shown(m_points) { g_page = this; }
    ~PageBackend() override { g_page = nullptr; }

    // The screen a scene made now gets: the page's size, landscape whichever way it is held,
    // kept between 4:3 and 16:9.
    static Size pageScreen();

    Size screenSize() const override { return m_points; }
    Audio& audio() override { return m_audio; }
    bool takeInput(std::vector<InputEvent>& events) override;
    void present(const std::vector<DrawItem>& items, const FrameScene& scene) override;
    double clock() const override { return emscripten_get_now() / 1000; }
    bool writePng(const std::vector<DrawItem>&, const std::string&) override { return false; }
    bool isRealTime() const override { return true; }

    // Draws the last frame presented when it is new or the canvas needs it again.
    void flush();
    // Takes up the page's size for the scenes made from now on; the scene shown keeps the
    // size it was laid out for and is fitted into the page with bars until it is replaced.
    void followPage() { m_points = pageScreen(); }
    void setHidden(bool hidden);

private:
    struct Event {
        int kind;
        int key;
        float x, y;
    };
    void deliver(const Event& e, std::vector<InputEvent>& events);

    Size m_points;
    Size m_shown;  // the size of the scene the last frame presented shows
    PageAudio m_audio;
    std::optional<int> m_driver;  // the page's key of the finger (or mouse) that drives
    std::optional<Event> m_held;
    PagePictures m_pictures;
    unsigned long m_chosenFor = 0;  // the scene's number when the set was last chosen
    bool m_setTold = false;         // the page knows which set to fetch
    unsigned long m_scene = 0;      // the scene's number when pictures were last held
    FrameScene m_presented;         // the scene of the last frame presented
    // The page hidden or shown while its frames stood still, for the next frame.
    std::vector<InputEvent> m_waiting;
    std::vector<DrawItem> m_items;  // the last frame presented
    std::vector<float> m_floats;    // the same, as the page draws it
    bool m_hasNew = false;
    bool m_drawnOnce = false;
    bool m_stoppedByPage = false;
};

bool PageBackend::takeInput(std::vector<InputEvent>& events) {
    events.insert(events.end(), m_waiting.begin(), m_waiting.end());
    m_waiting.clear();
    // A finger's press and lift never reach the game in the same frame (the headless runs
    // and a device's own event timing both put a frame between them), so a quick tap is
    // held over to the next frame at the second event of the same pointer.
    std::set<int> seen;
    for (;;) {
        Event e{};
        if (m_held) {
            e = *m_held;
            m_held.reset();
        } else {
            float xy[2] = {0, 0};
            e.kind = kk_js_next_event(&e.key, xy);
            if (e.kind == kNone)
                break;
            e.x = xy[0];
            e.y = xy[1];
        }
        const bool pointer = e.kind >= kDown && e.kind <= kCancel;
        if (pointer && e.kind != kMove && seen.count(e.key)) {
            m_held = e;
            break;
        }
        if (pointer)
            seen.insert(e.key);
        deliver(e, events);
    }
    return true;  // a page is never closed from inside
}

void PageBackend::deliver(const Event& e, std::vector<InputEvent>& events) {
    using K = InputEvent::Kind;
    if (e.kind == kSelect) {
        events.push_back({K::Select, 0, {}});
        return;
    }
    float page[4];
    kk_js_page_size(page);
    // Touches reach the scene shown, in the points it was laid out in.
    const Size game = m_shown;
    const Vec2 p = Viewport::fit(game, Size(page[0], page[1])).toGame(e.x, e.y, game);
    // One finger drives the game, as the desktop's mouse does: the first one down while
    // none drives. Another finger put down meanwhile never reaches the game, so a hand
    // resting on the screen cannot hold a scene's touch, and play goes on around it.
    if (e.kind == kDown) {
        if (m_driver)
            return;
        m_driver = e.key;
        events.push_back({K::TouchBegan, 0, p});
        return;
    }
    if (m_driver != e.key)
        return;
    if (e.kind == kMove) {
        events.push_back({K::TouchMoved, 0, p});
        return;
    }
    m_driver.reset();
    events.push_back({e.kind == kUp ? K::TouchEnded : K::TouchCancelled, 0, p});
}

Size PageBackend::pageScreen() {
    float size[2];
    kk_js_screen_size(size);
    return screenShapeWithin(Size(size[0], size[1]));
}

void PageBackend::present(const std::vector<DrawItem>& items, const FrameScene& scene) {
    m_items = items;
    m_shown = scene.size;
    m_presented = scene;
    m_hasNew = true;
}

void PageBackend::flush() {
    // The game presents only frames that differ from the last one; a still screen is drawn
    // again only when the page changed under it (a picture arrived, the page was resized).
    if (!m_hasNew && !(m_drawnOnce && kk_js_needs_redraw()))
        return;
    m_hasNew = false;
    m_drawnOnce = true;
    float page[4];
    kk_js_page_size(page);
    Viewport v = Viewport::fit(m_shown, Size(page[2], page[3]));
    // On whole device pixels, so the game's edge against the bars stays sharp.
    v.left = std::round(v.left);
    v.top = std::round(v.top);
    const float s = v.scale;
    const float screenH = m_shown.height;
    const unsigned long scene = m_presented.number;
    // The set for the page's pixels, chosen again at each scene (a page moved to a denser
    // screen, or resized); the page fetches and keeps offline only that set.
    if (scene != m_chosenFor) {
        m_chosenFor = scene;
        DensityChoice c = chooseDensity(Size(v.width, v.height), availableDensities());
        char why[96];
        std::snprintf(why, sizeof why,
                      "a page of %.0f x %.0f CSS pixels at a pixel ratio of %.2f; ", page[0],
                      page[1], page[0] > 0 ? page[2] / page[0] : 1.0f);
        c.why = why + c.why;
        if (usePictureDensity(c) || !m_setTold) {
            m_setTold = true;
            m_pictures.releaseAll();
            kk_js_picture_set(densityFolder(c.density).c_str());
        }
    }
    m_floats.clear();
    m_pictures.nextFrame();
    for (const DrawItem& item : m_items) {
        if (item.opacity <= 0)
            continue;
        const float opacity = static_cast<float>(std::min(item.opacity, 255));
        if (item.kind == DrawItem::Kind::Fill) {
            m_floats.insert(m_floats.end(),
                            {1, 0, static_cast<float>(item.r), static_cast<float>(item.g),
                             static_cast<float>(item.b), 0, 0, 0, 0, 0, opacity});
            continue;
        }
        // A missing picture has been named once already and stays invisible.
        if (PictureCache::instance().isMissing(item.picture))
            continue;
        // The picture's rows run down from its top-left corner; its content box runs up
        // from the bottom-left, in screen points that run up from the bottom of the game's
        // area on the canvas.
        const Affine& m = item.toScreen;
        const float w = item.size.width, h = item.size.height;
        m_floats.insert(m_floats.end(),
                        {0, static_cast<float>(m_pictures.drawn(item.picture)), s * m.a, -s * m.b,
                         -s * m.c, s * m.d, v.left + s * (m.c * h + m.tx),
                         v.top + s * (screenH - m.d * h - m.ty), w, h, opacity});
    }
    const bool drawn = kk_js_draw(m_floats.data(), static_cast<int>(m_floats.size() / kItemFloats),
                                  v.left, v.top, v.width, v.height);
    // The neighbours' pictures are fetched once the scene's own are in: on a slow network
    // they would hold the scene up.
    if (scene != m_scene && drawn) {
        m_scene = scene;
        m_pictures.sceneShown(m_presented.name);
    }
}

void PageBackend::setHidden(bool hidden) {
    // As with a minimised window: only a stop of ours is undone when the page comes back.
    if (hidden && !m_stoppedByPage) {
        m_stoppedByPage = true;
        m_waiting.push_back({InputEvent::Kind::Background, 0, {}});
        m_audio.pauseAll();
    } else if (!hidden && m_stoppedByPage) {
        m_stoppedByPage = false;
        m_audio.resumeAll();
        m_waiting.push_back({InputEvent::Kind::Foreground, 0, {}});
    }
}

std::function<bool()> g_step;
FrameLoop* g_loop = nullptr;
// A test that paces the game itself may ask for many steps at once (a replay's wait).
constexpr int kMostTestStepsAtOnce = 600;

void loopStep() {
    const double start = emscripten_get_now();
    // Only a page opened for a test can be paced by it: each step is then one it asked for.
    const bool paced = kk_js_paced_by_test();
    g_loop->keepToClock(!paced);
    if (g_page)
        g_page->followPage();
    // What the page heard since its last frame reaches the game before this frame's steps
    // (as a replay's touch does), not at the end of them.
    g_loop->takeInput();
    const int most = paced ? kMostTestStepsAtOnce : FrameLoop::kMostStepsUndrawn;
    for (int i = 0; i < most && (paced ? kk_js_test_frame() != 0 : g_loop->stepDue()); ++i) {
        if (!g_step()) {
            emscripten_cancel_main_loop();
            if (g_page)
                g_page->flush();
            kk_js_game_ended();
            return;
        }
    }
    if (g_page)
        g_page->flush();
    kk_js_frame_done(emscripten_get_now() - start);
}

}  // namespace

std::unique_ptr<Backend> createPageBackend() {
    return std::make_unique<PageBackend>();
}

void runPageLoop(FrameLoop& loop, std::function<bool()> step) {
    g_step = std::move(step);
    g_loop = &loop;
    emscripten_set_main_loop(loopStep, 0, false);
    // The first frame at once rather than at the page's next animation frame: its pictures
    // start to load sooner.
    loopStep();
}

}  // namespace kk::web

// Called by the page when it is hidden or shown again; the page's frames stop while it is
// hidden, so the game hears of it at once rather than at the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void kk_web_page_hidden(int hidden) {
    if (kk::web::g_page)
        kk::web::g_page->setHidden(hidden != 0);
}

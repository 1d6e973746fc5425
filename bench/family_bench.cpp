// What a family feels, measured over the five dishes and printed beside a baseline run in
// the same process (a bare SDL2 program drawing the same recorded draw lists):
//   family_bench draw software|default   frame time of each dish's busiest scene
//   family_bench idle                    processor time: a still screen and the busiest
//                                        animated scene of each dish, game and bare in turn
//   family_bench hand software|default   processor time of the home screen from its start,
//                                        5 to 15 s (only the hand pulses) against a bare
//                                        program drawing the same still picture and hand,
//                                        and one waiting for events; 35 to 40 s (the rest)
//   family_bench tap [2x]                from the tap on play to the whole selection screen
//   family_bench switch software|default [2x|3x]  the longest frame of each first scene
//                                        switch as the walkthroughs go, against the bare
//                                        program loading and drawing that scene's first
//                                        frame (2x: in a window of 2048 x 1536, which reads
//                                        the 2x pictures; 3x: 3072 x 2304 and the 3x ones)
//   family_bench start                   cold start to the first frame shown, in new
//                                        processes, game and bare in turn
//   family_bench allocs                  allocations per steady-state frame
//   family_bench plan FILE               writes the picture plan from the walkthroughs
// Windows are made with SDL's offscreen video driver unless SDL_VIDEODRIVER names another
// (x11 for a real window). Both sides wait for their drawing to be done after each frame.
// Each line of results is "ROW<TAB>figure<TAB>game<TAB>baseline<TAB>ratio<TAB>goal", which
// scripts/bench gathers into one table; repeated figures give medians and the ratio's
// min-max.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/dish_table.h"
#include "app/screen_registry.h"
#include "bench/alloc_count.h"
#include "bench/bare_sdl.h"
#include "dishes/register_dishes.h"
#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_backend.h"
#include "menus/register_menus.h"
#include "tools/game_run.h"
#include "tools/picture_plan_walk.h"
#include "tools/replay.h"

namespace {

using Clock = std::chrono::steady_clock;
using Items = std::vector<kk::DrawItem>;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

kk::Director& director() {
    return kk::Director::instance();
}

void row(const std::string& figure, double game, double base, const char* unit,
         const std::string& goal) {
    char g[64], b[64], r[64];
    std::snprintf(g, sizeof g, "%.3g %s", game, unit);
    if (base > 0) {
        std::snprintf(b, sizeof b, "%.3g %s", base, unit);
        std::snprintf(r, sizeof r, "%.2f", game / base);
    } else {
        std::snprintf(b, sizeof b, "-");
        std::snprintf(r, sizeof r, "-");
    }
    std::printf("ROW\t%s\t%s\t%s\t%s\t%s\n", figure.c_str(), g, b, r, goal.c_str());
    std::fflush(stdout);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A figure measured in pairs: the medians of both sides and the ratio's median, min, max.
void pairedRow(const std::string& figure, const std::vector<double>& game,
               const std::vector<double>& base, const char* unit, const std::string& goal) {
    std::vector<double> ratios;
    for (size_t i = 0; i < game.size() && i < base.size(); ++i)
        if (base[i] > 0)
            ratios.push_back(game[i] / base[i]);
    char g[64], b[64], r[96];
    std::snprintf(g, sizeof g, "%.3g %s", median(game), unit);
    std::snprintf(b, sizeof b, "%.3g %s", median(base), unit);
    if (ratios.empty())
        std::snprintf(r, sizeof r, "-");
    else
        std::snprintf(r, sizeof r, "%.2f (%.2f-%.2f, %zu pairs)", median(ratios),
                      *std::min_element(ratios.begin(), ratios.end()),
                      *std::max_element(ratios.begin(), ratios.end()), ratios.size());
    std::printf("ROW\t%s\t%s\t%s\t%s\t%s\n", figure.c_str(), g, b, r, goal.c_str());
    std::fflush(stdout);
}

const char* videoDriver() {
    const char* d = std::getenv("SDL_VIDEODRIVER");
    return d && *d ? d : "offscreen";
}

// Stands between the game's run and the real backend: records what is shown and times
// each frame's work, from the end of the last frame's input to the end of its drawing
// (or to the start of its rest, when it shows nothing new).
class Probe : public kk::Backend {
public:
    explicit Probe(std::unique_ptr<kk::Backend> inner) : m_inner(std::move(inner)) {}
    kk::Size screenSize() const override { return m_inner->screenSize(); }
    kk::Audio& audio() override { return m_inner->audio(); }
    bool takeInput(std::vector<kk::InputEvent>& events) override {
        const bool open = m_inner->takeInput(events);
        const auto now = Clock::now();
        longestGapMs = std::max(
            longestGapMs, std::chrono::duration<double, std::milli>(now - frameStart).count());
        frameStart = now;
        return open;
    }
    void present(const Items& items, const kk::FrameScene& scene) override {
        if (recording)
            recorded.push_back(items);
        const auto t = Clock::now();
        m_inner->present(items, scene);
        bench::finishDrawing();  // as the bare program does
        if (onPresent)
            onPresent();
        lastPresentMs = msSince(t);
        ++presents;
        frameDone();
    }
    double clock() const override { return m_inner->clock(); }
    void waitUntil(double due, bool still) override {
        if (!still) {
            m_inner->waitUntil(due, still);
            return;
        }
        frameDone();
        m_inner->waitUntil(due, still);
        // A window may draw while it rests (a frame that waited for its pictures): that
        // drawing is waited for here, in the time between frames, not in the next frame.
        bench::finishDrawing();
    }
    void waitForEvents(double s) override { m_inner->waitForEvents(s); }
    bool writePng(const Items& items, const std::string& path) override {
        return m_inner->writePng(items, path);
    }
    bool isRealTime() const override { return true; }
    kk::Backend& inner() { return *m_inner; }

    Clock::time_point frameStart = Clock::now();
    double longestMs = 0;
    double longestGapMs = 0;  // from one frame's start to the next, the wait included
    long presents = 0;
    double lastPresentMs = 0;
    bool recording = false;
    std::vector<Items> recorded;
    std::function<void()> onPresent;  // once a frame is shown

private:
    void frameDone() { longestMs = std::max(longestMs, msSince(frameStart)); }
    std::unique_ptr<kk::Backend> m_inner;
};

// A run of the game on a backend made by `make`; the run owns nothing of the backend.
struct Stage {
    explicit Stage(std::function<std::unique_ptr<kk::Backend>()> make) {
        director().setViewFactory([this, make](const std::string&) -> kk::Backend* {
            backend = make();
            return backend.get();
        });
        run = std::make_unique<GameRun>(nullptr, "");
        ok = run->launch();
    }
    ~Stage() {
        run.reset();
        director().setViewFactory(nullptr);
        backend.reset();
    }
    std::unique_ptr<kk::Backend> backend;
    std::unique_ptr<GameRun> run;
    bool ok = false;
};

// Windows have this many pixels per design unit each way.
int g_density = 1;

std::unique_ptr<kk::Backend> window(bool software) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, software ? "software" : "");
    const auto d = static_cast<float>(g_density);
    // A virtual display now and then refuses a connection that comes right after another
    // one closed: a few tries.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (auto w = kk::sdl::createWindowBackend(kk::Size(1024 * d, 768 * d), "bench"))
            return w;
        SDL_Delay(100);
    }
    return nullptr;
}

// The game's window behind a probe, or null when no window opens.
template <class Set>
std::unique_ptr<kk::Backend> probed(bool software, Set&& set) {
    auto w = window(software);
    if (!w)
        return nullptr;
    auto p = std::make_unique<Probe>(std::move(w));
    set(*p);
    return p;
}

// --- Which scenes: each dish's scenes by name, surveyed headless --------------------------

std::vector<std::string> scenesOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& n : screenNames())
        if (n.compare(0, prefix.size(), prefix) == 0)
            out.push_back(n);
    return out;
}

// The pixels a draw list covers (what the software renderer's time follows).
double drawnArea(const Items& items) {
    double area = 0;
    for (const auto& i : items) {
        const kk::Affine& t = i.toScreen;
        area += i.kind == kk::DrawItem::Kind::Fill
                    ? 1024.0 * 768
                    : std::abs(t.a * t.d - t.b * t.c) * i.size.width * i.size.height;
    }
    return area;
}

constexpr int kSettleFrames = 180;  // 3 s of virtual time after a scene is reached
constexpr int kWatchFrames = 120;

struct Survey {
    std::string scene;
    double area = 0;     // the most a frame drew
    bool still = false;  // drew nothing new while watched
};

// The scene after `kSettleFrames` frames, then watched for `kWatchFrames`.
Survey survey(const std::string& scene) {
    Probe* probe = nullptr;
    Stage stage([&] {
        auto p =
            std::make_unique<Probe>(std::make_unique<kk::HeadlessBackend>(kk::Size(1024, 768)));
        probe = p.get();
        return p;
    });
    director().replaceScene(makeScreen(scene));
    for (int i = 0; i < kSettleFrames; ++i) stage.run->frame();
    probe->recording = true;
    const long before = probe->presents;
    for (int i = 0; i < kWatchFrames; ++i) stage.run->frame();
    Survey s;
    s.scene = scene;
    s.still = probe->presents == before;
    for (const auto& items : probe->recorded) s.area = std::max(s.area, drawnArea(items));
    if (s.still) {
        Items now;
        director().collectDrawItems(now);
        s.area = drawnArea(now);
    }
    return s;
}

struct DishScenes {
    std::string dish;
    Survey busiest, busiestAnimated, still;
};

std::vector<DishScenes> surveyDishes() {
    std::vector<DishScenes> out;
    const char* only = std::getenv("KK_BENCH_DISHES");  // e.g. "pizza cake", to look closer
    // Each dish's row names it, its first scene and its busiest scene.
    for (const DishRow& d : dishRows()) {
        if (only && !std::strstr(only, d.name))
            continue;
        DishScenes ds;
        ds.dish = d.name;
        for (const auto& name : scenesOf(d.firstScene)) {
            const Survey s = survey(name);
            if (name == d.busiestScene)
                ds.busiest = s;
            if (!s.still && s.area > ds.busiestAnimated.area)
                ds.busiestAnimated = s;
            if (s.still && ds.still.scene.empty())
                ds.still = s;
        }
        std::fprintf(stderr, "%s: busiest %s, busiest animated %s, first still %s\n", d.name,
                     ds.busiest.scene.c_str(), ds.busiestAnimated.scene.c_str(),
                     ds.still.scene.empty() ? "(none)" : ds.still.scene.c_str());
        out.push_back(ds);
    }
    return out;
}

// --- draw: the busiest scene's frame, the engine against bare SDL ---------------------------

constexpr int kTimedFrames = 300;

void drawBench(bool software) {
    const char* renderer = software ? "software" : "default";
    for (const DishScenes& d : surveyDishes()) {
        Probe* probe = nullptr;
        std::vector<Items> lists;
        double engineMs = 0;
        std::uint64_t engineAllocs = 0;
        {
            Stage stage([&] { return probed(software, [&](Probe& p) { probe = &p; }); });
            if (!stage.ok) {
                std::fprintf(stderr, "no offscreen window\n");
                return;
            }
            director().replaceScene(makeScreen(d.busiest.scene));
            for (int i = 0; i < kSettleFrames; ++i) stage.run->frame();
            // Every frame stepped, listed and drawn, as fast as it goes.
            kk::Backend& win = probe->inner();
            Items items;
            lists.reserve(kTimedFrames);
            for (int i = 0; i < 30; ++i) {  // textures made, buffers grown
                director().frame();
                items.clear();
                director().collectDrawItems(items);
                win.present(items, {d.busiest.scene, director().scenesEntered(), win.screenSize()});
                bench::finishDrawing();
            }
            const std::uint64_t a0 = bench::allocations();
            const auto t0 = Clock::now();
            for (int i = 0; i < kTimedFrames; ++i) {
                director().frame();
                items.clear();
                director().collectDrawItems(items);
                win.present(items, {d.busiest.scene, director().scenesEntered(), win.screenSize()});
                bench::finishDrawing();
            }
            engineMs = msSince(t0) / kTimedFrames;
            engineAllocs = bench::allocations() - a0;
            // The same frames again, recorded for the bare program.
            for (int i = 0; i < kTimedFrames; ++i) {
                director().frame();
                items.clear();
                director().collectDrawItems(items);
                lists.push_back(items);
            }
        }
        if (std::getenv("KK_BENCH_VERBOSE")) {
            int turned = 0, faded = 0;
            for (const auto& it : lists.front()) {
                turned += it.toScreen.b != 0 || it.toScreen.c != 0;
                faded += it.opacity < 255;
            }
            std::fprintf(stderr, "%s: %zu items, %d turned, %d see-through\n",
                         d.busiest.scene.c_str(), lists.front().size(), turned, faded);
        }
        auto bare = bench::BareSdl::open(software);
        if (!bare)
            return;
        bare->prepare(lists);
        for (size_t i = 0; i < 30; ++i) bare->drawFrame(i);
        const std::uint64_t a0 = bench::allocations();
        const auto t0 = Clock::now();
        for (size_t i = 0; i < kTimedFrames; ++i) bare->drawFrame(i);
        const double bareMs = msSince(t0) / kTimedFrames;
        const std::uint64_t bareAllocs = bench::allocations() - a0;
        bare.reset();
        const std::string what = d.dish + " " + d.busiest.scene + ", " + renderer;
        row("frame " + what, engineMs, bareMs, "ms", software ? "<= 6 ms" : "-");
        row("allocations per drawn frame " + what, static_cast<double>(engineAllocs) / kTimedFrames,
            static_cast<double>(bareAllocs) / kTimedFrames, "", "-");
    }
}

// --- idle: processor time over 10 s ------------------------------------------------------

double g_idleSeconds = 4;

// The share of one core the game uses on `scene` over the measured span, after a warm-up
// long enough for the pictures decoded ahead to be done. The frames it drew are kept.
double engineIdle(const std::string& scene, std::vector<Items>& lists) {
    Probe* probe = nullptr;
    Stage stage([&] { return probed(false, [&](Probe& p) { probe = &p; }); });
    if (!stage.ok)
        return -1;
    director().replaceScene(makeScreen(scene));
    const auto warm = Clock::now();
    while (msSince(warm) < 2000) stage.run->frame();
    probe->recording = true;
    const double c0 = cpuSeconds();
    const auto t0 = Clock::now();
    while (msSince(t0) < g_idleSeconds * 1000) stage.run->frame();
    const double share = (cpuSeconds() - c0) / (msSince(t0) / 1000);
    lists = std::move(probe->recorded);
    if (lists.empty()) {
        Items now;
        director().collectDrawItems(now);
        lists.push_back(now);
    }
    return share;
}

// The bare program drawing the frames at 60 a second, or, for a still screen, drawing it and
// then waiting for events as a fair program showing a still picture does.
double bareIdle(const std::vector<Items>& lists, bool waits) {
    auto bare = bench::BareSdl::open(false);
    if (!bare)
        return -1;
    bare->prepare(lists);
    for (size_t i = 0; i < 30; ++i) bare->drawFrame(i);
    const double c0 = cpuSeconds();
    const auto t0 = Clock::now();
    if (waits)
        bare->waitForEvents(g_idleSeconds);
    for (size_t i = 0; !waits && msSince(t0) < g_idleSeconds * 1000; ++i) {
        bare->drawFrame(i);
        bare->pace(60);
    }
    return (cpuSeconds() - c0) / (msSince(t0) / 1000);
}

int g_pairs = 3;

// Game and bare in turn, `g_pairs` times each, so a busy machine weighs on both alike.
void idlePairs(const std::string& scene, const std::string& what, const std::string& goal,
               bool still) {
    std::vector<double> game, base;
    for (int i = 0; i < g_pairs; ++i) {
        std::vector<Items> lists;
        const double g = engineIdle(scene, lists);
        const double b = g < 0 ? -1 : bareIdle(lists, still);
        if (g < 0 || b < 0)
            continue;  // no window opened: said on standard error
        game.push_back(g * 100);
        base.push_back(b * 100);
    }
    pairedRow(std::string("idle cpu, ") + what + " (" + videoDriver() + ")", game, base, "%", goal);
}

void idleBench() {
    // The screens that stand still once shown: every dish screen keeps a hint moving.
    for (const char* still : {"Home_Screen", "Level_Screen"}) {
        const char* only = std::getenv("KK_BENCH_DISHES");  // "still" names these
        if (only && !std::strstr(only, "still"))
            break;
        idlePairs(still, std::string("unchanging ") + still + ", bare waiting for events", "<= 3 %",
                  true);
    }
    for (const DishScenes& d : surveyDishes()) {
        if (!d.still.scene.empty())
            idlePairs(d.still.scene,
                      "unchanging " + d.dish + " " + d.still.scene + ", bare waiting for events",
                      "<= 3 %", true);
        idlePairs(d.busiestAnimated.scene, "animated " + d.dish + " " + d.busiestAnimated.scene,
                  "ratio <= 1.0", false);
    }
}

// --- hand: a screen where only the hand pulses, and the rest after -------------------------

// The game from its start on the home screen, left alone: the processor time from 5 to 15 s
// (the hand pulses on play from 5 s) and from 35 to 40 s (once the rest begins), with the
// frames it showed in the first span.
struct HandRun {
    double pulse = -1, rest = -1;
    std::vector<Items> lists;
};

HandRun gameHand(bool software, double pulseSeconds, bool rest) {
    HandRun run;
    Probe* probe = nullptr;
    Stage stage([&] { return probed(software, [&](Probe& p) { probe = &p; }); });
    if (!stage.ok)
        return run;
    const auto t0 = Clock::now();
    auto until = [&](double seconds) {
        while (msSince(t0) < seconds * 1000) stage.run->frame();
    };
    auto share = [&](double from, double to) {
        until(from);
        const double c0 = cpuSeconds();
        const auto at = Clock::now();
        until(to);
        return (cpuSeconds() - c0) / (msSince(at) / 1000);
    };
    probe->recording = true;
    until(5);
    probe->recorded.clear();
    run.pulse = share(5, 5 + pulseSeconds);
    probe->recording = false;
    run.lists = std::move(probe->recorded);
    if (run.lists.empty()) {
        Items now;
        director().collectDrawItems(now);
        run.lists.push_back(now);
    }
    if (rest)
        run.rest = share(35, 40);
    return run;
}

// The bare program: the part every frame shares drawn once into a texture, the rest (the
// hand) drawn over it each frame at 60 a second; or, waiting for events, nothing at all.
double bareHand(const std::vector<Items>& lists, double seconds, bool software, bool wait) {
    auto bare = bench::BareSdl::open(software);
    if (!bare)
        return -1;
    size_t still = lists.front().size();
    for (const Items& l : lists)
        for (size_t i = 0; i < still; ++i)
            if (i >= l.size() || !(l[i] == lists.front()[i])) {
                still = i;
                break;
            }
    const Items under(lists.front().begin(), lists.front().begin() + static_cast<long>(still));
    std::vector<Items> moving;
    for (const Items& l : lists) moving.emplace_back(l.begin() + static_cast<long>(still), l.end());
    bare->prepareOver(under, moving);
    for (size_t i = 0; i < 30; ++i) bare->drawFrame(i);
    const double c0 = cpuSeconds();
    const auto t0 = Clock::now();
    if (wait) {
        bare->waitForEvents(seconds);
    } else {
        for (size_t i = 0; msSince(t0) < seconds * 1000; ++i) {
            bare->drawFrame(i);
            bare->pace(60);
        }
    }
    return (cpuSeconds() - c0) / (msSince(t0) / 1000);
}

void handBench(bool software) {
    const char* renderer = software ? "software" : "default";
    const bool quick = g_idleSeconds < 4;  // scripts/bench --quick
    const double span = quick ? 3 : 10;
    std::vector<double> game, hand, waiting, rest, restWaiting;
    for (int i = 0; i < g_pairs; ++i) {
        const HandRun g = gameHand(software, span, !quick);
        if (g.pulse < 0)
            continue;  // no window opened: said on standard error
        const double h = bareHand(g.lists, span, software, false);
        const double w = bareHand(g.lists, span, software, true);
        if (h < 0 || w < 0)
            continue;
        game.push_back(g.pulse * 100);
        hand.push_back(h * 100);
        waiting.push_back(w * 100);
        if (g.rest >= 0) {
            rest.push_back(g.rest * 100);
            restWaiting.push_back(w * 100);
        }
        std::fprintf(stderr,
                     "hand %s pair %d: game %.1f %% (%zu frames shown), bare hand %.1f %%, "
                     "bare waiting %.2f %%, game at 35-40 s %.1f %%\n",
                     renderer, i + 1, g.pulse * 100, g.lists.size(), h * 100, w * 100,
                     g.rest * 100);
    }
    const std::string where = std::string(" (") + videoDriver() + ", " + renderer + ")";
    const std::string pulse = "cpu, Home_Screen " + std::string(quick ? "5 to 8" : "5 to 15") +
                              " s after start, only the hand pulses";
    pairedRow(pulse + where, game, hand, "%", "ratio <= 1.2");
    pairedRow(pulse + ", against a bare program waiting for events" + where, game, waiting, "%",
              "-");
    if (!rest.empty())
        pairedRow("cpu, Home_Screen 35 to 40 s after start, once the rest begins" + where, rest,
                  restWaiting, "%", "<= 3 %");
}

// --- tap: from the tap on play to the whole selection screen --------------------------------

// The home screen's play button, in design points (as the menus' replay taps it).
constexpr float kPlayX = 509, kPlayY = 260;

void tapBench() {
    const std::string set = std::to_string(g_density) + "x pictures";
    std::vector<double> wall, change;
    Clock::time_point stayedAt{};
    const int sink = kk::addLogSink([&](const std::string& line) {
        if (line.rfind("pictures: the frame before stayed", 0) == 0)
            stayedAt = Clock::now();
    });
    for (int i = 0; i < g_pairs; ++i) {
        Probe* probe = nullptr;
        Clock::time_point shownAt{};
        Stage stage([&] {
            return probed(false, [&](Probe& p) {
                probe = &p;
                p.onPresent = [&] { shownAt = Clock::now(); };
            });
        });
        if (!stage.ok)
            return;
        // As a child who taps as soon as the home screen shows.
        while (probe->presents == 0) stage.run->frame();
        const kk::Vec2 play = stage.run->designToScreen(kPlayX, kPlayY);
        const auto t0 = Clock::now();
        const double g0 = director().time();
        stayedAt = {};
        director().touchBegan(0, play);
        stage.run->frame();
        director().touchEnded(0, play);
        stage.run->frame();
        auto arrived = [] {
            const kk::Scene* s = director().runningScene();
            return s && s->layerClassName() == "Level_Screen" && !director().isChangingScene();
        };
        while (!arrived() && msSince(t0) < 20000) stage.run->frame();
        // The frame that ended the change was presented in it; held for its pictures, it
        // is shown later (and said so): the screen is whole once it is.
        const Clock::time_point lastFrame = shownAt;
        const double g1 = director().time();
        const auto fadeDone = Clock::now();
        while (msSince(fadeDone) < 600) stage.run->frame();
        if (!arrived())
            continue;
        const Clock::time_point whole = std::max(stayedAt, lastFrame);
        wall.push_back(std::chrono::duration<double, std::milli>(whole - t0).count());
        change.push_back((g1 - g0) * 1000);
        std::fprintf(stderr,
                     "tap %s run %d: whole after %.0f ms, the change %.0f ms of game time\n",
                     set.c_str(), i + 1, wall.back(), change.back());
    }
    kk::removeLogSink(sink);
    pairedRow("tap on play to the whole Level_Screen, first switch (" + std::string(videoDriver()) +
                  ", default, " + set + "; baseline: the change's own game time)",
              wall, change, "ms", "-");
}

// --- switch: the longest frame of each first scene switch ----------------------------------

// The scenes in the order the walkthroughs reach them (a scene again when it comes again).
std::vector<std::string> walkthroughScenes() {
    std::vector<std::string> order;
    std::vector<std::string> scripts = planScripts(KK_BENCH_RESOURCES "/../tests/replays");
    scripts.erase(scripts.begin());  // the menus' script jumps about
    for (const std::string& file : scripts) {
        ReplayScript script;
        std::string error;
        if (!loadReplay(file, script, error))
            continue;
        auto& c = script.commands;
        c.erase(std::remove_if(c.begin(), c.end(), [](const auto& x) { return x.op == "shot"; }),
                c.end());
        Stage stage([] { return std::make_unique<kk::HeadlessBackend>(kk::Size(1024, 768)); });
        director().onFrameEnd = [&] {
            const kk::Scene* s = director().runningScene();
            const std::string name = s ? s->layerClassName() : "";
            if (!name.empty() && (order.empty() || order.back() != name))
                order.push_back(name);
        };
        stage.run->runScript(script);
        director().onFrameEnd = nullptr;
    }
    return order;
}

void switchBench(bool software) {
    const std::string renderer =
        std::string(software ? "software" : "default") +
        (g_density > 1 ? ", " + std::to_string(g_density) + "x pictures" : "");
    const std::vector<std::string> order = walkthroughScenes();
    const bool verbose = std::getenv("KK_BENCH_VERBOSE") != nullptr;
    struct Switch {
        std::string scene;
        double work = 0;   // the frame that builds the scene and first draws it
        double later = 0;  // the longest frame after it
        double gap = 0;    // the longest time from one frame's start to the next one's
        int late = 0;      // frames the window kept the scene before, its pictures not ready
        Items first;       // the new scene's first frame
    };
    // A window that keeps the frame before while the new one's textures are made says so
    // in its log; the work it does meanwhile between frames shows in the time between
    // frames, not in any frame's own.
    int late = 0;
    const int sink = kk::addLogSink([&late](const std::string& line) {
        int n = 0;
        if (std::sscanf(line.c_str(), "pictures: the frame before stayed %d frame", &n) == 1)
            late += n;
    });
    std::vector<Switch> firsts;
    {
        Probe* probe = nullptr;
        Stage stage([&] { return probed(software, [&](Probe& p) { probe = &p; }); });
        if (!stage.ok)
            return;
        // No head start: the first tap comes as soon as the home screen shows.
        stage.run->frame();
        std::vector<std::string> seen = {"Home_Screen"};
        for (const std::string& scene : order) {
            if (scene == "Home_Screen")
                continue;
            const bool first = std::find(seen.begin(), seen.end(), scene) == seen.end();
            seen.push_back(scene);
            // As a tap switches: the scene is built and shown in the same frame.
            probe->frameStart = Clock::now();
            probe->longestMs = 0;
            probe->longestGapMs = 0;
            probe->recorded.clear();
            probe->recording = true;
            director().replaceScene(makeScreen(scene));
            Switch sw;
            sw.scene = scene;
            late = 0;
            for (int i = 0; i < 90; ++i) {  // a second and a half, a quick child's pace
                probe->longestMs = 0;
                const double gapBefore = probe->longestGapMs;
                probe->longestGapMs = 0;
                stage.run->frame();
                if (verbose && probe->longestGapMs > 18)
                    std::fprintf(stderr, "  %s frame %d: %.1f ms since the frame before\n",
                                 scene.c_str(), i, probe->longestGapMs);
                probe->longestGapMs = std::max(gapBefore, probe->longestGapMs);
                if (i == 0 && !probe->recorded.empty())
                    sw.first = probe->recorded.front();
                probe->recording = false;
                if (verbose && probe->longestMs > 8)
                    std::fprintf(stderr, "  %s frame %d: %.1f ms, drawing %.1f ms\n", scene.c_str(),
                                 i, probe->longestMs, probe->lastPresentMs);
                (i == 0 ? sw.work : sw.later) =
                    std::max(i == 0 ? sw.work : sw.later, probe->longestMs);
            }
            sw.gap = probe->longestGapMs;
            sw.late = late;
            std::fprintf(stderr,
                         "%s %s%s: %.1f ms, then at most %.1f ms; shown %d frame(s) late, at "
                         "most %.1f ms between frames\n",
                         renderer.c_str(), scene.c_str(), first ? " (first)" : "", sw.work,
                         sw.later, sw.late, sw.gap);
            if (first)
                firsts.push_back(std::move(sw));
        }
    }
    kk::removeLogSink(sink);
    // The baseline: a bare program that loads the scene's pictures and draws its first
    // frame, all at once.
    auto bare = bench::BareSdl::open(software, g_density);
    if (!bare)
        return;
    std::map<std::string, double> bareMs;
    for (const Switch& sw : firsts) {
        bare->forgetPictures();
        const auto t0 = Clock::now();
        bare->prepare({sw.first});
        bare->drawFrame(0);
        bareMs[sw.scene] = msSince(t0);
    }
    bare.reset();
    const std::string goal = "<= 16.6 ms";
    auto report = [&](const std::string& what, const Switch& w) {
        row("switch frame, " + what + ", " + renderer, w.work, bareMs[w.scene], "ms", goal);
    };
    const char* only = std::getenv("KK_BENCH_DISHES");
    for (const Switch& sw : firsts)
        if (sw.scene == "Level_Screen") {
            report("first switch to Level_Screen", sw);
            row("frames shown late, first switch to Level_Screen, " + renderer, sw.late, 0, "",
                "-");
            row("longest time between frames, first switch to Level_Screen, " + renderer, sw.gap, 0,
                "ms", "-");
        }
    for (const DishRow& d : dishRows()) {
        if (only && !std::strstr(only, d.name))
            continue;
        const std::string prefix = d.firstScene;
        const Switch* worst = nullptr;
        const Switch* worstLater = nullptr;
        for (const Switch& sw : firsts) {
            if (sw.scene.compare(0, prefix.size(), prefix) != 0)
                continue;
            if (!worst || sw.work > worst->work)
                worst = &sw;
            if (!worstLater || sw.later > worstLater->later)
                worstLater = &sw;
        }
        if (!worst)
            continue;
        report(std::string("first switches of ") + d.name + " (worst " + worst->scene + ")",
               *worst);
        row(std::string("longest frame in the 1.5 s after, ") + d.name + " (" + worstLater->scene +
                "), " + renderer,
            worstLater->later, 0, "ms", "-");
    }
}

// --- start: cold start to the first frame shown, in new processes ---------------------------

// A draw list as lines "kind opacity r g b a b c d tx ty width height name".
void writeItems(const Items& items, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        return;
    for (const auto& i : items) {
        const kk::Affine& t = i.toScreen;
        std::fprintf(f, "%d %d %d %d %d %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %s\n",
                     static_cast<int>(i.kind), i.opacity, i.r, i.g, i.b, t.a, t.b, t.c, t.d, t.tx,
                     t.ty, i.size.width, i.size.height, i.picture.c_str());
    }
    std::fclose(f);
}

Items readItems(const std::string& path) {
    Items items;
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return items;
    char line[1024];
    while (std::fgets(line, sizeof line, f)) {
        kk::DrawItem i;
        int kind = 0, r = 0, g = 0, b = 0, used = 0;
        kk::Affine& t = i.toScreen;
        if (std::sscanf(line, "%d %d %d %d %d %f %f %f %f %f %f %f %f %n", &kind, &i.opacity, &r,
                        &g, &b, &t.a, &t.b, &t.c, &t.d, &t.tx, &t.ty, &i.size.width, &i.size.height,
                        &used) < 13)
            continue;
        i.kind = static_cast<kk::DrawItem::Kind>(kind);
        i.r = static_cast<unsigned char>(r), i.g = static_cast<unsigned char>(g);
        i.b = static_cast<unsigned char>(b);
        std::string name = line + used;
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty())
            i.picture = name;
        items.push_back(i);
    }
    std::fclose(f);
    return items;
}

// In the child: the game, or the bare program drawing the game's first frame, starts and
// writes a byte to `fd` once its first frame is shown.
int startChild(const std::string& side, const std::string& listFile, int fd) {
    auto shown = [fd] {
        const char x = 1;
        if (write(fd, &x, 1) != 1)
            _exit(1);
        _exit(0);  // what comes after the first frame is not measured
    };
    if (side == "bare") {
        const Items first = readItems(listFile);
        auto bare = bench::BareSdl::open(false);
        if (!bare)
            return 1;
        bare->prepare({first});
        bare->drawFrame(0);
        shown();
    }
    Stage stage([&] { return probed(false, [&](Probe& p) { p.onPresent = shown; }); });
    for (int i = 0; stage.ok && i < 600; ++i) stage.run->frame();
    return 1;
}

void startBench(const char* self) {
    std::string listFile = "/tmp/kk_bench_first_frame.XXXXXX";
    const int tmp = mkstemp(listFile.data());
    if (tmp < 0)
        return;
    close(tmp);
    {
        Stage stage([] { return std::make_unique<kk::HeadlessBackend>(kk::Size(1024, 768)); });
        stage.run->frame();
        Items first;
        director().collectDrawItems(first);
        writeItems(first, listFile);
    }
    auto once = [&](const char* side) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return -1.0;
        const auto t0 = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeFds[0]);
            const std::string fd = std::to_string(pipeFds[1]);
            execl(self, self, "start-child", side, listFile.c_str(), fd.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        char x = 0;
        const bool ok = read(pipeFds[0], &x, 1) == 1;
        const double ms = msSince(t0);
        close(pipeFds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        return ok ? ms : -1.0;
    };
    const int pairs = std::getenv("KK_BENCH_PAIRS") ? g_pairs : 7;
    std::vector<double> game, base;
    for (int i = 0; i < pairs; ++i) {
        // Each side goes first in turn, so a machine growing busier weighs on both.
        const bool gameFirst = i % 2 == 0;
        const double a = once(gameFirst ? "game" : "bare");
        const double b = once(gameFirst ? "bare" : "game");
        game.push_back(gameFirst ? a : b);
        base.push_back(gameFirst ? b : a);
        std::fprintf(stderr, "start pair %d: game %.0f ms, bare %.0f ms\n", i + 1, game.back(),
                     base.back());
    }
    std::remove(listFile.c_str());
    const char* audio = std::getenv("SDL_AUDIODRIVER");
    pairedRow(std::string("cold start to first frame shown (") + videoDriver() + ", sound " +
                  (audio && *audio ? audio : "as found") + ")",
              game, base, "ms", "ratio <= 1.05");
}

// --- allocs: allocations per steady-state frame ---------------------------------------------

void allocBench() {
    for (const DishScenes& d : surveyDishes()) {
        for (const Survey* s : {&d.busiest, &d.still}) {
            if (s->scene.empty())
                continue;
            // Headless, as the tests and the monkey run, and listed as a window would.
            for (bool listed : {false, true}) {
                Stage stage([&]() -> std::unique_ptr<kk::Backend> {
                    auto headless = std::make_unique<kk::HeadlessBackend>(kk::Size(1024, 768));
                    if (!listed)
                        return headless;
                    return std::make_unique<Probe>(std::move(headless));
                });
                director().replaceScene(makeScreen(s->scene));
                for (int i = 0; i < kSettleFrames; ++i) stage.run->frame();
                const std::uint64_t a0 = bench::allocations();
                constexpr int kFrames = 600;
                for (int i = 0; i < kFrames; ++i) stage.run->frame();
                const double per = static_cast<double>(bench::allocations() - a0) / kFrames;
                row(std::string("allocations per ") + (listed ? "listed" : "headless") +
                        " frame, " + d.dish + " " + s->scene,
                    per, 0, "", "0");
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    const bool software = argc > 2 && std::strcmp(argv[2], "software") == 0;
    if (const char* s = std::getenv("KK_BENCH_IDLE_SECONDS"))
        g_idleSeconds = std::atof(s);
    if (const char* s = std::getenv("KK_BENCH_PAIRS"))
        g_pairs = std::max(1, std::atoi(s));
    // Offscreen windows, and no sound device (the bare program has none either), but for
    // the start, which finds the sound card as a player's start does.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (what != "start" && what != "start-child")
        setenv("SDL_AUDIODRIVER", "none", 0);
    kk::setResourceDir(KK_BENCH_RESOURCES);
    if (std::getenv("KK_BENCH_VERBOSE"))
        kk::addLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    registerMenus();
    registerDishes();
    if (what == "draw")
        drawBench(software);
    else if (what == "idle")
        idleBench();
    else if (what == "hand")
        handBench(software);
    else if (what == "tap") {
        if (argc > 2 && (std::strcmp(argv[2], "2x") == 0 || std::strcmp(argv[2], "3x") == 0))
            g_density = argv[2][0] - '0';
        tapBench();
    } else if (what == "switch") {
        if (argc > 3 && (std::strcmp(argv[3], "2x") == 0 || std::strcmp(argv[3], "3x") == 0))
            g_density = argv[3][0] - '0';
        switchBench(software);
    } else if (what == "allocs")
        allocBench();
    else if (what == "start")
        startBench("/proc/self/exe");
    else if (what == "start-child" && argc > 4)
        return startChild(argv[2], argv[3], std::atoi(argv[4]));
    else if (what == "plan" && argc > 2) {
        // The picture plan the window keeps its pictures by, from the walkthroughs.
        std::string error;
        const std::string plan =
            walkPicturePlan(planScripts(KK_BENCH_RESOURCES "/../tests/replays"), error);
        std::FILE* out = plan.empty() ? nullptr : std::fopen(argv[2], "w");
        if (!out || std::fputs(plan.c_str(), out) < 0 || std::fclose(out) != 0) {
            std::fprintf(stderr, "%s\n", plan.empty() ? error.c_str() : "cannot write the plan");
            return 1;
        }
    } else if (what == "dump" && argc > 3) {
        // The draw list of a scene after some frames, headless: to compare two builds.
        Stage stage([] {
            return std::make_unique<kk::HeadlessBackend>(kk::Size(1024, 768),
                                                         kk::sdl::createOffscreenRenderer());
        });
        director().replaceScene(makeScreen(argv[2]));
        for (int i = 0, n = std::atoi(argv[3]); i < n; ++i) stage.run->frame();
        Items items;
        director().collectDrawItems(items);
        for (const auto& it : items) {
            const std::string& name = it.picture;
            std::printf("%s %.1f %.1f %.3f %.3f %d\n", name.c_str(), it.toScreen.tx, it.toScreen.ty,
                        it.toScreen.a, it.toScreen.d, it.opacity);
        }
        if (argc > 4) {
            const size_t upTo = argc > 5 ? static_cast<size_t>(std::atoi(argv[5])) : items.size();
            items.resize(std::min(upTo, items.size()));
            stage.backend->writePng(items, argv[4]);
        }
    } else {
        std::fprintf(stderr,
                     "usage: family_bench draw|idle|hand|tap|switch|start|allocs "
                     "[software|default|2x]\n");
        return 2;
    }
    return 0;
}

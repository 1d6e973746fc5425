// kidskitchen: plays the game in a window, or headless for replays, traces and the monkey.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/game_run.h"
#include "app/replay.h"
#include "app/resource_search.h"
#include "app/screen_registry.h"
#include "app/trace.h"
#include "dishes/register_dishes.h"
#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/viewport.h"
#include "menus/register_menus.h"

namespace {

const char* const kWindowTitle = "Kids Kitchen";

const char* kUsage =
    "Usage: kidskitchen [options]\n"
    "  --size WxH        the window's size (default 1024x768), or smaller when the display\n"
    "                    is smaller; the game's screen is the part of it between 4:3 and\n"
    "                    16:9, with bars around it (headless: the screenshots' size)\n"
    "  --fullscreen      start in full screen (F11 or Alt+Enter toggle it), letterboxed\n"
    "  --resources DIR   where the pictures and sounds are (also KIDSKITCHEN_RESOURCES)\n"
    "  --headless        no window; virtual time runs as fast as possible\n"
    "  --replay FILE     play a replay script\n"
    "  --trace FILE      write the trace as JSON Lines to FILE ('-' for standard output)\n"
    "  --monkey N        send N pseudo-random events (after the replay, if one is given) ...\n"
    "  --seed S          ... derived only from S (default 1)\n"
    "  --aim P           P percent of the monkey's events are taps and drags aimed at the\n"
    "                    pictures shown and the pointing hand (default 50; 0: all random)\n"
    "  --child N         play N steps as a small child who follows the pointing hand (after\n"
    "                    the replay, if one is given), from --seed S; exit 1 when stuck\n"
    "  --shots DIR       where 'shot' writes its pictures (default .)\n"
    "  --verbose         debug log lines on standard error\n"
    "  --list-screens    print every screen class that goto takes\n"
    "  --help, --version\n"
    "Headless with neither a replay nor the monkey runs the first second and stops.\n"
    "Exit status: 0 success; 1 an expectation failed, a shot or the trace could not be\n"
    "written, the window was closed before the replay or the monkey ended, or the game\n"
    "could not start; 2 bad arguments or a bad script; 128 + N stopped by signal N.\n";

struct Options {
    int width = 1024, height = 768;
    bool headless = false, verbose = false, fullscreen = false;
    std::string replay, trace, shots, resources;
    long monkey = -1, child = -1;
    unsigned long seed = 1;
    long aim = 50;
};

// Every number on the command line is plain decimal digits: no sign, no spaces, nothing
// after, so that " 5", "+5" and "5 " are all refused alike.
bool parseCount(const char* s, long max, long& out) {
    long v = 0;
    if (!*s)
        return false;
    for (; *s; ++s) {
        if (*s < '0' || *s > '9')
            return false;
        v = v * 10 + (*s - '0');
        if (v > max)
            return false;
    }
    out = v;
    return true;
}

bool parseSize(const char* s, int& w, int& h) {
    const char* x = std::strpbrk(s, "xX");
    if (!x)
        return false;
    long width = 0, height = 0;
    if (!parseCount(std::string(s, x).c_str(), 8192, width) || !parseCount(x + 1, 8192, height))
        return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return w >= 64 && h >= 64;
}

int bad(const std::string& message) {
    std::fprintf(stderr, "kidskitchen: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--version") {
            std::puts("kidskitchen " KK_VERSION);
            return 0;
        } else if (a == "--list-screens") {
            registerMenus();
            registerDishes();
            for (const auto& name : screenNames()) std::puts(name.c_str());
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--size") {
            const char* v = value();
            if (!v || !parseSize(v, o.width, o.height))
                return bad("--size takes WxH, e.g. 1280x720");
        } else if (a == "--replay" || a == "--trace" || a == "--shots" || a == "--resources") {
            const char* v = value();
            if (!v || !*v)
                return bad(a + " takes a value");
            (a == "--replay"  ? o.replay
             : a == "--trace" ? o.trace
             : a == "--shots" ? o.shots
                              : o.resources) = v;
        } else if (a == "--aim") {
            const char* v = value();
            if (!v || !parseCount(v, 100, o.aim))
                return bad("--aim takes a percentage, 0 to 100");
        } else if (a == "--monkey" || a == "--seed" || a == "--child") {
            const char* v = value();
            long n = 0;
            if (!v || !parseCount(v, 1000000000L, n))
                return bad(a + " takes a whole number");
            // No events would only list every screen as never reached.
            if (a == "--monkey" && n == 0)
                return bad("--monkey takes a number of events, 1 or more");
            if (a == "--child" && n == 0)
                return bad("--child takes a number of steps, 1 or more");
            if (a == "--monkey")
                o.monkey = n;
            else if (a == "--child")
                o.child = n;
            else
                o.seed = static_cast<unsigned long>(n);
        } else {
            return bad("unknown option '" + a + "'");
        }
    }

    if (o.monkey >= 0 && o.child >= 0)
        return bad("--monkey and --child do not go together");

    registerMenus();
    registerDishes();

    const ResourceSearch found =
        findResources(o.resources, std::getenv("KIDSKITCHEN_RESOURCES"), executableDir(argv[0]));
    if (found.dir.empty()) {
        const std::string words = "kidskitchen: " + found.error;
        std::fprintf(stderr, "%s\n", words.c_str());
        if (!o.headless)
            kk::sdl::showProblemBox(kWindowTitle, words);
        return 1;
    }
    kk::setResourceDir(found.dir);

    ReplayScript script;
    if (!o.replay.empty()) {
        std::string error;
        if (!loadReplay(o.replay, script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    Trace trace;
    if (!o.trace.empty() && !trace.open(o.trace)) {
        std::fprintf(stderr, "kidskitchen: cannot write the trace to %s\n", o.trace.c_str());
        return 2;
    }
    if (o.verbose)
        kk::addLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });

    // The size asked for is the room; the game's screen is the part of it of a shape the
    // game is laid out for, with bars around it.
    const kk::Size size(static_cast<float>(o.width), static_cast<float>(o.height));
    std::unique_ptr<kk::Backend> backend;
    kk::Director::instance().setViewFactory([&](const std::string& name) -> kk::Backend* {
        if (o.headless) {
            backend = std::make_unique<kk::HeadlessBackend>(
                kk::screenShapeWithin(size), kk::sdl::createOffscreenRenderer(), size);
        } else {
            // A parent looks for the game's name on the window; the view keeps its own.
            kk::log("View %s in the window %s", name.c_str(), kWindowTitle);
            backend = kk::sdl::createWindowBackend(size, kWindowTitle, o.fullscreen);
        }
        return backend.get();
    });

    // Ctrl+C, a polite kill and a closed terminal end the run at the next frame, with the
    // trace closed; the exit status still says a signal ended it.
    for (const int s : {SIGINT, SIGTERM, SIGHUP})
        std::signal(s, [](int signal) { GameRun::stopForSignal(signal); });
    // A trace piped into a reader that has gone is a write error, seen and reported.
    std::signal(SIGPIPE, SIG_IGN);

    int status = 0;
    bool cutByWindow = false;
    {
        GameRun run(o.trace.empty() ? nullptr : &trace, o.shots);
        if (!run.launch()) {
            std::fprintf(
                stderr,
                "kidskitchen: no display here; play headless instead: "
                "kidskitchen --headless --replay tests/replays/softy_walkthrough.replay\n");
            return 1;
        }
        // With both, the script runs first (to reach a screen, say), then the monkey.
        if (!o.replay.empty())
            status = run.runScript(script);
        if (o.monkey >= 0 && status == 0)
            status = run.runMonkey(o.monkey, o.seed, static_cast<int>(o.aim),
                                  o.replay.empty() ? nullptr : &script);
        if (o.child >= 0 && status == 0)
            status = run.runChild(o.child, o.seed);
        const bool scripted = !o.replay.empty() || o.monkey >= 0 || o.child >= 0;
        if (!scripted && o.headless)
            for (int i = 0; i < 60 && !run.ended(); ++i) run.frame();
        else if (!scripted)
            status = run.runInteractive();
        run.noteExit(run.stopReason() ? run.stopReason() : "end of run");
        cutByWindow = scripted && run.windowClosed();
    }
    if (!trace.close()) {
        std::fprintf(stderr, "kidskitchen: %s\n", trace.error().c_str());
        if (status == 0)
            status = 1;
    }
    if (const int signal = GameRun::stopSignal()) {
        std::fprintf(stderr, "kidskitchen: stopped by %s\n",
                     signal == SIGINT ? "SIGINT" : signal == SIGHUP ? "SIGHUP" : "SIGTERM");
        return 128 + signal;
    }
    if (cutByWindow && status == 0) {
        std::fprintf(stderr, "kidskitchen: the window was closed before the %s ended\n",
                     o.monkey >= 0 ? "monkey" : "replay");
        status = 1;
    }
    return status;
}

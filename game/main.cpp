// kidskitchen: plays the game in a window, or headless for replays, traces and the monkey.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/assist.h"
#include "app/resource_search.h"
#include "app/screen_registry.h"
#include "dishes/register_dishes.h"
#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/picture_density.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/viewport.h"
#include "game/command_line.h"
#include "menus/register_menus.h"
#include "tools/game_run.h"
#include "tools/replay.h"
#include "tools/trace.h"

namespace {

const char* const kWindowTitle = "Kids Kitchen";

int bad(const std::string& message) {
    std::fprintf(stderr, "kidskitchen: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string problem, output;
    switch (readCommandLine(argc, argv, o, problem, output)) {
        case CommandLine::Done: std::fputs(output.c_str(), stdout); return 0;
        case CommandLine::Bad: return bad(problem);
        case CommandLine::Run: break;
    }
    if (o.listScreens) {
        registerMenus();
        registerDishes();
        for (const auto& name : screenNames()) std::puts(name.c_str());
        return 0;
    }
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
        std::fprintf(stderr, "kidskitchen: %s\n", trace.error().c_str());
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
            kk::usePictureDensity(kk::chooseHeadlessDensity(size, kk::availableDensities()));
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

    AssistLevel assist = AssistLevel::Off;
    parseAssistLevel(o.assist, assist);
    Assist::instance().setLevel(assist);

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
            status = run.runChild(o.child, o.seed, static_cast<float>(o.childAimError));
        const bool scripted = !o.replay.empty() || o.monkey >= 0 || o.child >= 0;
        if (!scripted && o.headless)
            for (int i = 0; i < 60 && !run.ended(); ++i) run.frame();
        else if (!scripted)
            status = run.runInteractive();
        if (run.stopReason())
            run.noteExit(run.stopReason());
        else if (status != 0)
            run.noteExit("failed", run.failure());
        else
            run.noteExit("end of run");
        cutByWindow = scripted && run.windowClosed();
    }
    if (!trace.close()) {
        std::fprintf(stderr, "kidskitchen: %s\n", trace.error().c_str());
        if (status == 0)
            status = 1;
    }
    if (const int signal = GameRun::stopSignal()) {
        std::fprintf(stderr, "kidskitchen: stopped by %s\n",
                     signal == SIGINT   ? "SIGINT"
                     : signal == SIGHUP ? "SIGHUP"
                                        : "SIGTERM");
        return 128 + signal;
    }
    if (cutByWindow && status == 0) {
        std::fprintf(stderr, "kidskitchen: the window was closed before the %s ended\n",
                     o.monkey >= 0 ? "monkey" : "replay");
        status = 1;
    }
    return status;
}

// kidskitchen in the browser: the same game as main.cpp on the page backend, run by the
// page's animation frames instead of a blocking loop. The page may pass "--trace FILE" (its
// test hook does); the trace then goes to that file in the page's memory. With
// "--ads-to-console" the advertising moments are written to the browser's console too. "--assist
// LEVEL" comes from the page's address (?assist=gentle or ?assist=switch).
#include <cstdio>
#include <memory>
#include <string>

#include "app/ad_bridge.h"
#include "app/assist.h"
#include "app/game_state.h"
#include "app/resource_search.h"
#include "app/screen_registry.h"
#include "dishes/register_dishes.h"
#include "engine/director.h"
#include "engine/resources.h"
#include "engine/web/web_backend.h"
#include "menus/register_menus.h"
#include "tools/game_run.h"
#include "tools/trace.h"

namespace {

// The page outlives main, which returns once the frame loop is set up.
Trace g_trace;
std::unique_ptr<kk::Backend> g_backend;
std::unique_ptr<GameRun> g_run;

kk::Director& director() {
    return kk::Director::instance();
}

}  // namespace

int main(int argc, char** argv) {
    std::string tracePath;
    bool adsToConsole = false;
    AssistLevel assist = AssistLevel::Off;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace" && i + 1 < argc)
            tracePath = argv[++i];
        else if (arg == "--ads-to-console")
            adsToConsole = true;
        else if (arg == "--assist" && i + 1 < argc)
            parseAssistLevel(argv[++i], assist);  // a word it does not know leaves it off
    }
    Assist::instance().setLevel(assist);

    registerMenus();
    registerDishes();

    // The pictures and sounds are served beside the page, under resources/.
    const ResourceSearch found = findResources("resources", nullptr, "");
    if (found.dir.empty()) {
        std::fprintf(stderr, "kidskitchen: %s\n", found.error.c_str());
        return 1;
    }
    kk::setResourceDir(found.dir);
    if (!tracePath.empty() && !g_trace.open(tracePath)) {
        std::fprintf(stderr, "kidskitchen: cannot write the trace to %s\n", tracePath.c_str());
        return 1;
    }

    director().setViewFactory([](const std::string&) -> kk::Backend* {
        g_backend = kk::web::createPageBackend();
        return g_backend.get();
    });
    g_run = std::make_unique<GameRun>(g_trace.isOpen() ? &g_trace : nullptr, "");
    // The advertising bridge's calls are noted in the trace; a test's page sees them in the
    // browser's console as well.
    if (adsToConsole)
        AdBridge::observer() = [traced = AdBridge::observer()](const AdBridge::Call& c) {
            if (c.hasArg)
                std::printf("kidskitchen advertisement: %s(%d)\n", c.name.c_str(), c.arg);
            else
                std::printf("kidskitchen advertisement: %s()\n", c.name.c_str());
            if (traced)
                traced(c);
        };
    if (!g_run->launch()) {
        std::fprintf(stderr, "kidskitchen: the game could not start on this page\n");
        return 1;
    }
    kk::web::runPageLoop(g_run->loop(), [] {
        g_run->frame();
        if (!g_run->ended())
            return true;
        g_run->noteExit("game");
        return false;
    });
    return 0;
}

// The page's test hook (only a test opens the page with it): where the game is, and the
// replays' goto, set and expect var.
extern "C" {

double kk_test_time() {
    return director().time();
}

int kk_test_frames() {
    return static_cast<int>(director().frames());
}

int kk_test_changing() {
    return director().isChangingScene() ? 1 : 0;
}

const char* kk_test_scene() {
    static std::string name;
    kk::Scene* s = director().runningScene();
    name = s ? s->layerClassName() : "";
    return name.c_str();
}

int kk_test_goto(const char* name) {
    auto scene = makeScreen(name);
    if (!scene)
        return 0;
    director().replaceScene(scene);
    return 1;
}

// -1 with *known = 0 for a name that is not a variable.
int kk_test_get(const char* name, int* known) {
    const game::Variable* v = game::findVariable(name);
    *known = v ? 1 : 0;
    return v ? v->get() : -1;
}

int kk_test_set(const char* name, int value) {
    const game::Variable* v = game::findVariable(name);
    if (v)
        v->set(value);
    return v ? 1 : 0;
}

const char* kk_test_screens() {
    static std::string names;
    names.clear();
    for (const auto& n : screenNames()) names += n + "\n";
    return names.c_str();
}

}  // extern "C"

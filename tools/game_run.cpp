/*
 * Launches the game inside this process and steps it one frame at a time, driven by a replay
 * script, the window's input or a caller of frame(). The constructor ties sound, log, assist and
 * ad calls to the trace; launch() then resets the game state and starts the application, which
 * brings the backend that frame() and the coordinate conversions need. Gestures and waits are made
 * of calls to frame(), where a stop takes effect. A stop comes from the signal shared by the whole
 * process or from this run's m_stop; either ends the director, and the loops leave once ended() is
 * true.
 */
#include "tools/game_run.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/ad_bridge.h"
#include "app/assist.h"
#include "app/game_state.h"
#include "app/picture_sizes.h"
#include "app/screen_registry.h"
#include "engine/director.h"
#include "engine/log.h"

namespace {
kk::Director& director() {
    return kk::Director::instance();
}
}  // namespace

namespace {
// The type a signal handler may write. Nothing sets it back to 0, so after a signal a later launch
// in the same process is stopped at its first frame too.
volatile std::sig_atomic_t g_signal = 0;
}  // namespace

void GameRun::stopForSignal(int signal) {
    g_signal = signal;
}
int GameRun::stopSignal() {
    return g_signal;
}
bool GameRun::stopRequested() const {
    return g_signal != 0 || m_stop != Stop::None;
}
const char* GameRun::stopReason() const {
    // A signal outranks the run's own reason, here as in cutShort(), so the trace and the exit
    // status agree when both are set.
    if (g_signal != 0)
        return "signal";
    switch (m_stop) {
        case Stop::WindowClosed: return "window closed";
        case Stop::TraceFailed: return "trace failed";
        case Stop::None: break;
    }
    return nullptr;
}

GameRun::GameRun(Trace* trace, std::string shotsDir)
    : m_trace(trace), m_shots(std::move(shotsDir)) {
    // A run can last long (the monkey, a day of play): the trace sees every call as it
    // happens, so nothing is kept.
    m_audio.keepHistory = false;
    // A function, not a pointer: the recorder is set up before launch() has made a backend, and
    // until then the answer is null.
    m_audio.setInnerSource([] {
        kk::Backend* b = director().backend();
        return b ? &b->audio() : nullptr;
    });
    // These callbacks use m_trace without a check, so they are installed only when there is one.
    // They capture this and sit in process-wide objects, hence one GameRun at a time: a second
    // would take over the assist and ad observers, and destroying either would clear them.
    if (m_trace) {
        m_logSink = kk::addLogSink([this](const std::string& line) {
            m_trace->setTime(director().time());
            m_trace->event("log", "\"text\":" + Trace::quote(line));
        });
        m_audio.observer = [this](const kk::AudioCall& c) {
            m_trace->setTime(director().time());
            using K = kk::AudioCall::Kind;
            switch (c.kind) {
                case K::Music: m_trace->event("music", "\"file\":" + Trace::quote(c.file)); break;
                case K::MusicVolume:
                    m_trace->event("music_volume", "\"value\":" + Trace::number(c.value));
                    break;
                case K::Effect:
                    // Fields are passed as finished text, key and value, with no comma in front; a
                    // further field brings its own, as the loop flag does.
                    m_trace->event("sound", "\"file\":" + Trace::quote(c.file) +
                                                ",\"loop\":" + (c.loop ? "true" : "false"));
                    break;
                case K::StopEffect: m_trace->event("stop_effect"); break;
                case K::StopAllEffects: m_trace->event("stop_effects"); break;
            }
        };
        Assist::instance().onActed = [this](const std::string& fields) {
            m_trace->setTime(director().time());
            m_trace->event("assist", fields);
        };
        AdBridge::observer() = [this](const AdBridge::Call& c) {
            m_trace->setTime(director().time());
            m_trace->event("ad", "\"call\":" + Trace::quote(c.name) +
                                     (c.hasArg ? ",\"arg\":" + std::to_string(c.arg) : ""));
        };
    }
}

// The hooks cleared here reach into this object, and the audio override points at m_audio, so they
// go before the members are destroyed. The director is reset while the backend is still set.
GameRun::~GameRun() {
    if (m_logSink)
        kk::removeLogSink(m_logSink);
    AdBridge::observer() = nullptr;
    Assist::instance().onActed = nullptr;
    director().onEnterBackground = nullptr;
    director().onEnterForeground = nullptr;
    director().setAudioOverride(nullptr);
    director().reset();
    director().setBackend(nullptr);
}

// May be called again for a fresh start, as the monkey does. Each launch can note its own exit,
// but m_stop and m_failure are kept: a closed window still counts as a stop after a relaunch.
bool GameRun::launch() {
    expectPictureSizes();
    director().reset();
    director().setAudioOverride(&m_audio);
    game::resetGameState();
    AdBridge::calls().clear();
    m_exitNoted = false;
    m_scriptBackground = false;
    if (m_trace) {
        // After resetGameState(), so the dump holds the initial values, at time 0. The scene hook
        // is in place before the application starts, so a scene entered during its launch is
        // traced as well.
        m_trace->setTime(0);
        m_trace->dumpVariables();
        director().onSceneEntered = [this](kk::Scene& s) {
            m_trace->setTime(director().time());
            m_trace->event("scene", "\"name\":" + Trace::quote(s.layerClassName()));
        };
        director().onRest = [this](bool resting) {
            m_trace->setTime(director().time());
            m_trace->event(resting ? "rest" : "wake");
        };
    }
    m_app = std::make_unique<AppDelegate>();
    // Goes through m_app at the time of the call, so it reaches the application of the latest
    // launch.
    director().onEnterBackground = [this] { m_app->applicationDidEnterBackground(); };
    director().onEnterForeground = [this] { m_app->applicationWillEnterForeground(); };
    m_app->initGLContextAttrs();
    // The view (and with it the backend) exists once the application has launched; the
    // sound recorder passes everything on to the backend's sound.
    const bool ok = m_app->applicationDidFinishLaunching();
    // Null when the launch made no view; m_loop is then null too and launch() returns false.
    // frame() uses both unchecked, so it must not be called after that.
    m_backend = director().backend();
    m_loop = m_backend ? std::make_unique<kk::FrameLoop>(director(), *m_backend) : nullptr;
    if (m_trace && m_backend) {
        // A new watch for each launch, so hands are numbered from 0 again. Without
        // recordChanges(true), takeChanges() would stay empty.
        m_traceHands = std::make_unique<HandWatch>(m_backend->screenSize());
        m_traceHands->recordChanges(true);
    }
    return ok && m_backend;
}

bool GameRun::ended() const {
    return director().hasEnded();
}

void GameRun::noteExit(const char* how, const std::string& why) {
    // The first caller decides what the exit line says; frame() and the drivers can therefore all
    // call this without writing it twice.
    if (m_exitNoted)
        return;
    m_exitNoted = true;
    // What other threads said comes before the last line.
    kk::flushLogQueue();
    if (m_trace) {
        m_trace->setTime(director().time());
        std::string fields = std::string("\"how\":") + Trace::quote(how);
        if (!why.empty())
            fields += ",\"why\":" + Trace::quote(why);
        // Added whatever `how` says: a game that closed itself on the frame a signal came is noted
        // as "game", with the signal's number beside it.
        if (g_signal != 0)
            fields += ",\"signal\":" + std::to_string(g_signal);
        m_trace->event("exit", fields);
        // A game that ends by itself may be launched again (the monkey); a stopped run not.
        if (stopRequested())
            m_trace->seal();
    }
}

void GameRun::frame() {
    director().frame();
    if (m_trace && !m_trace->muted()) {
        m_trace->setTime(director().time());
        traceHands();
        m_trace->checkVariables();
        // A trace that cannot be written (a closed pipe, a full disk) ends the run: what
        // it was run for is lost.
        if (m_trace->failed() && m_stop == Stop::None)
            m_stop = Stop::TraceFailed;
    }
    // Checked before the stop below, so a game that ended by itself in this step is noted as such
    // even if a stop was asked for meanwhile.
    if (ended())
        noteExit("game");
    if (stopRequested() && !ended()) {
        director().end();
        noteExit(stopReason());
    }
    // Other backends skip this and run their frames back to back, without waiting for the clock.
    if (m_backend->isRealTime()) {
        m_loop->pace();
        // Closing the window ends the run, a replay or the monkey shown in it too.
        if (!m_loop->takeInput()) {
            director().end();
            // An earlier reason, a failed trace, is kept. Either way m_stop is set before
            // stopReason() is asked, so it cannot give null to noteExit().
            if (m_stop == Stop::None)
                m_stop = Stop::WindowClosed;
            noteExit(stopReason());
        } else if (ended()) {
            // The input just taken may have ended the game after the check above.
            noteExit("game");
        }
    }
}

void GameRun::traceHands() {
    kk::Scene* scene = director().runningScene();
    if (!m_traceHands || !scene)
        return;
    // refresh() comes first: it reports the hiding of hands that left the scene and takes in new
    // ones, so follow() looks only at those there now.
    m_traceHands->refresh(*scene);
    m_traceHands->follow();
    // Indexed by HandWatch::Change::Kind, so the words must keep the order Show, Hide, Move.
    static const char* const kDo[] = {"show", "hide", "move"};
    for (const HandWatch::Change& c : m_traceHands->takeChanges()) {
        // The fingertip in design points, as replays give them.
        const kk::Size s = m_backend->screenSize();
        // The reverse of designToScreen(), rounded to whole points: on a screen 2048 wide, a
        // fingertip at x 1000 is told as 500.
        m_trace->event("hand", std::string("\"do\":\"") + kDo[c.kind] +
                                   "\",\"hand\":" + std::to_string(c.id) +
                                   ",\"x\":" + Trace::number(std::round(c.tip.x * 1024 / s.width)) +
                                   ",\"y\":" + Trace::number(std::round(c.tip.y * 768 / s.height)));
    }
}

void GameRun::frames(int n) {
    for (int i = 0; i < n && !ended(); ++i) frame();
}

// Rounds to the nearest frame, so a quotient just under a whole number loses none: 0.5 s at 60
// frames a second is 30. A very short time can give 0.
int GameRun::framesFor(float seconds) const {
    return static_cast<int>(std::lround(seconds / director().animationInterval()));
}

// The design is 1024 by 768 and each axis is scaled by itself: (512, 384) becomes (1024, 768) on a
// 2048 by 1536 screen.
kk::Vec2 GameRun::designToScreen(float x, float y) const {
    const kk::Size s = m_backend->screenSize();
    return {x * s.width / 1024, y * s.height / 768};
}

void GameRun::tap(kk::Vec2 p, int id) {
    director().touchBegan(id, p);
    // Lets the game run a frame with the finger down before it is lifted.
    frame();
    director().touchEnded(id, p);
    frame();
}

void GameRun::drag(kk::Vec2 a, kk::Vec2 b, float seconds, int id) {
    director().touchBegan(id, a);
    frame();
    // At least one step, so even a drag of 0 s moves to its end before lifting. With 30 steps,
    // step 15 is halfway and step 30 is at b; the frames after touching and after lifting make 32
    // in all.
    const int steps = std::max(1, framesFor(seconds));
    for (int k = 1; k <= steps && !ended(); ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        director().touchMoved(id, a + (b - a) * t);
        frame();
    }
    director().touchEnded(id, b);
    frame();
}

std::string GameRun::shot(const std::string& name) {
    std::vector<kk::DrawItem> items;
    director().collectDrawItems(items);
    const std::string dir = m_shots.empty() ? "." : m_shots;
    const std::string path = dir + "/" + name + ".png";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        return "cannot make the folder " + dir + ": " + ec.message();
    // An existing folder passes the step above even if it is read-only. Asking here gives the
    // system's reason, whereas writePng() only tells success or failure.
    if (::access(dir.c_str(), W_OK) != 0)
        return "cannot write in " + dir + ": " + std::strerror(errno);
    if (!m_backend->writePng(items, path))
        return "cannot write " + path;
    return "";
}

void GameRun::waitGameTime(int n) {
    // Only frames in which the game moved on count: a window minimised meanwhile changes
    // nothing the script checks. In a background the script asked for, nothing would
    // bring the game back, so its frames count as they pass.
    for (int k = 0; k < n && !ended();) {
        const double before = director().time();
        frame();
        // With n = 3 and a clock that stands still on the second frame, four frames run. While the
        // clock stands in a background the script did not ask for, only the end of the run breaks
        // the wait.
        if (m_scriptBackground || director().time() > before)
            ++k;
    }
}

int GameRun::fail(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    // The first failure is the one kept; later ones are only printed.
    if (m_failure.empty())
        m_failure = why;
    return 1;
}

int GameRun::cutShort(const ReplayScript& script, int line) const {
    // The shell's convention for a process ended by a signal: 2 gives 130, 15 gives 143.
    if (g_signal != 0)
        return 128 + g_signal;
    if (m_stop == Stop::WindowClosed) {
        std::fprintf(stderr, "%s:%d: the window was closed before this line ran\n",
                     script.file.c_str(), line);
        return 1;
    }
    return m_stop == Stop::TraceFailed ? 1 : 0;
}

namespace {
std::string where(const ReplayScript& script, const ReplayCommand& c) {
    return script.file + ":" + std::to_string(c.line) + ": ";
}
}  // namespace

void GameRun::waitForSceneChange() {
    // A fade is a second; a generous bound keeps a stuck director from hanging a test.
    for (int i = 0; i < 100000 && director().isChangingScene() && !ended(); ++i) frame();
}

// Stops at the first failed line. Numbers are indexed and variables looked up without a check, so
// the script must already hold enough numbers and known names for each command.
int GameRun::runScript(const ReplayScript& script) {
    for (const ReplayCommand& c : script.commands) {
        if (ended())
            return cutShort(script, c.line);
        const auto& n = c.numbers;
        const std::string& op = c.op;
        // The finger is optional and defaults to 0. It follows the two coordinates, so it is at
        // index 2, but at index 0 for cancel, which has none.
        auto fingerAt = [&](size_t i) { return n.size() > i ? static_cast<int>(n[i]) : 0; };
        if (op == "tap") {
            tap(designToScreen(n[0], n[1]), 0);
        } else if (op == "down") {
            director().touchBegan(fingerAt(2), designToScreen(n[0], n[1]));
            frame();
        } else if (op == "move") {
            director().touchMoved(fingerAt(2), designToScreen(n[0], n[1]));
            frame();
        } else if (op == "up") {
            director().touchEnded(fingerAt(2), designToScreen(n[0], n[1]));
            frame();
        } else if (op == "cancel") {
            director().touchCancelled(fingerAt(0));
            frame();
        } else if (op == "drag") {
            drag(designToScreen(n[0], n[1]), designToScreen(n[2], n[3]), n.size() > 4 ? n[4] : 0.5f,
                 0);
        } else if (op == "wait") {
            waitGameTime(framesFor(n[0]));
        } else if (op == "press") {
            director().keyPressed(kk::kKeySelect);
            frame();
        } else if (op == "assist") {
            // Runs no frame, so game time stands still until a later command steps it; the same
            // goes for set.
            Assist::instance().setLevel(static_cast<AssistLevel>(c.value));
        } else if (op == "back") {
            director().keyReleased(kk::kKeyBack);
            frame();
        } else if (op == "background") {
            m_app->applicationDidEnterBackground();
            // Tells waitGameTime() to count frames even though the clock may stand still;
            // otherwise a wait before the script's foreground line might never finish.
            m_scriptBackground = true;
            frame();
        } else if (op == "foreground") {
            m_app->applicationWillEnterForeground();
            m_scriptBackground = false;
            frame();
        } else if (op == "shot") {
            const std::string problem = shot(c.word);
            if (!problem.empty())
                return fail(where(script, c) + "could not write shot " + c.word + ": " + problem);
        } else if (op == "goto") {
            director().replaceScene(makeScreen(c.word));
            frame();
        } else if (op == "set") {
            game::findVariable(c.word)->set(c.value);
        } else if (op == "expect_scene") {
            // Waits out a change of scene, so the name is compared with where the game settles. If
            // the bound is reached, the comparison is made all the same.
            waitForSceneChange();
            kk::Scene* s = director().runningScene();
            const std::string actual = s ? s->layerClassName() : "(none)";
            if (actual != c.word)
                return fail(where(script, c) + "expected scene " + c.word + ", got " + actual);
        } else if (op == "expect_loops") {
            const int actual = m_audio.loopingEffectsPlaying();
            if (actual != c.value)
                return fail(where(script, c) + "expected " + std::to_string(c.value) +
                            " looping effects playing, got " + std::to_string(actual));
        } else if (op == "expect_var") {
            const int actual = game::findVariable(c.word)->get();
            if (actual != c.value)
                return fail(where(script, c) + "expected " + c.word + " " +
                            std::to_string(c.value) + ", got " + std::to_string(actual));
        }
    }
    return 0;
}

int GameRun::runInteractive() {
    // Each frame draws, waits for its time and takes the window's input.
    while (!ended()) frame();
    // frame() has normally noted the exit by now and this does nothing; it matters when the game
    // had already ended before the loop began.
    noteExit("game");
    return 0;
}

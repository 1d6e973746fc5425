// One run of the game on a backend: launching it as a fresh process would, the frame,
// and the three ways of driving it (a person at the window, a replay script, the monkey).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "engine/backend.h"
#include "engine/frame_loop.h"
#include "engine/recording_audio.h"
#include "tools/hand_watch.h"
#include "tools/replay.h"
#include "tools/trace.h"

class GameRun {
public:
    // The trace may be null. Shots go to `shotsDir`. The backend is the view that the
    // application makes at its first launch.
    GameRun(Trace* trace, std::string shotsDir);
    ~GameRun();

    // Every game-wide variable at its initial value, the application launched.
    bool launch();
    // One step of game time: the game's frame and the trace's variable check; in a window
    // or on a page, then the drawing, the pacing by the clock and the input (see FrameLoop).
    void frame();
    // The loop that paces a window or a page; made at launch.
    kk::FrameLoop& loop() { return *m_loop; }
    bool ended() const;

    // Exit status: 0 success, 1 an expectation failed or a shot could not be written.
    int runScript(const ReplayScript& script);
    // Sends `events` pseudo-random events derived only from `seed`. `aimPercent` of them
    // are taps and drags aimed at what the screen shows, and the monkey goes back now and
    // then to where it has been, from a fresh start and `start` played again (0: every
    // event purely random, one run straight on).
    int runMonkey(long events, unsigned long seed, int aimPercent = 50,
                  const ReplayScript* start = nullptr);
    // Plays `steps` steps (touches and pauses) as a small child who follows the pointing
    // hand would, with moves derived only from `seed` and its aim `aimError` times as far
    // off as usual, then reports each dish played on standard error. 1 when nothing
    // changed on the screen for 60 s of game time.
    int runChild(long steps, unsigned long seed, float aimError = 1);
    // Plays in the window until it is closed or the game ends.
    int runInteractive();

    kk::Vec2 designToScreen(float x, float y) const;

    // Stops every run at its next frame, whatever drives it, because of `signal` (safe
    // from a signal handler).
    static void stopForSignal(int signal);
    // The signal that stopped the process's runs, or 0.
    static int stopSignal();
    // True once a signal, the window's close button or a trace that cannot be written
    // has stopped this run.
    bool stopRequested() const;
    // Why this run was stopped ("signal", "window closed", "trace failed"), or null.
    const char* stopReason() const;
    bool windowClosed() const { return m_stop == Stop::WindowClosed; }
    // Writes the trace's exit event, once, however the run ended: the game closing, the
    // window closed, a signal, the end of a script or of the monkey, or a failure (with
    // its reason, `why`).
    void noteExit(const char* how, const std::string& why = "");
    // What made the run fail (an expectation, a shot not written, a child stuck), as said on
    // standard error; "" when nothing did.
    const std::string& failure() const { return m_failure; }

private:
    void frames(int n);
    int framesFor(float seconds) const;
    void tap(kk::Vec2 p, int id);
    void drag(kk::Vec2 a, kk::Vec2 b, float seconds, int id);
    // "" when written, else what went wrong and why.
    std::string shot(const std::string& name);
    void waitForSceneChange();
    // Says on standard error what made the run fail, keeps it for the trace's exit line,
    // and gives the failure's status, 1.
    int fail(const std::string& why);
    void traceHands();
    // A script's wait: `frames` frames of game time.
    void waitGameTime(int frames);
    // The status of a script stopped before `line`: 128 + the signal, or 1 (said on
    // standard error when the window was closed); 0 when the game ended by itself.
    int cutShort(const ReplayScript& script, int line) const;

    kk::Backend* m_backend = nullptr;
    Trace* m_trace;
    std::string m_shots;
    kk::RecordingAudio m_audio;
    std::unique_ptr<AppDelegate> m_app;
    int m_logSink = 0;
    bool m_exitNoted = false;
    std::string m_failure;
    enum class Stop { None, WindowClosed, TraceFailed } m_stop = Stop::None;
    // The script itself has put the game in the background.
    bool m_scriptBackground = false;
    std::unique_ptr<kk::FrameLoop> m_loop;
    // The pointing hands as the trace tells them.
    std::unique_ptr<HandWatch> m_traceHands;
};

// A replay played in a window: minimising it changes nothing it checks, and closing the
// window before its last line fails it, on a window that minimises and closes on cue.
#include <gtest/gtest.h>

#include <string>

#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "tests/support/game_fixture.h"
#include "tools/game_run.h"
#include "tools/replay.h"

namespace {

class CueWindow : public kk::HeadlessBackend {
public:
    CueWindow() : HeadlessBackend(kk::Size(1024, 768)) {}
    bool isRealTime() const override { return true; }
    bool takeInput(std::vector<kk::InputEvent>& events) override {
        ++pumped;
        if (pumped == minimiseAt)
            events.push_back({kk::InputEvent::Kind::Background, 0, {}});
        if (pumped == restoreAt)
            events.push_back({kk::InputEvent::Kind::Foreground, 0, {}});
        return pumped != closeAt;
    }
    int pumped = 0, minimiseAt = -1, restoreAt = -1, closeAt = -1;
};

class WindowStopTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        director().setBackend(nullptr);
        director().setViewFactory([this](const std::string&) -> kk::Backend* { return &window; });
    }
    void TearDown() override {
        director().setViewFactory(nullptr);
        GameTest::TearDown();
    }
    int play(const std::string& text) {
        ReplayScript script;
        std::string error;
        EXPECT_TRUE(parseReplay("cue.replay", text, script, error)) << error;
        GameRun run(nullptr, "");
        EXPECT_TRUE(run.launch());
        const int status = run.runScript(script);
        gameTime = director().time();
        return status;
    }
    CueWindow window;
    double gameTime = 0;  // at the end of the last replay played
};

TEST_F(WindowStopTest, AWaitIsGameTimeWhateverTheWindowDid) {
    // Minimised for half the wait: the wait still lasts its second of game time, and the
    // fade to the selection screen (a second) is over when it ends.
    window.minimiseAt = 20;
    window.restoreAt = 50;
    EXPECT_EQ(play("tap 509 260\nwait 1.2\nexpect scene Level_Screen\n"), 0);
    EXPECT_NEAR(gameTime, 2 / 60.0 + 1.2, 1e-6);

    // A background the script asks for has nothing to end it but the script: its wait
    // passes frame by frame.
    EXPECT_EQ(play("background\nwait 0.5\nforeground\nwait 0.5\n"), 0);
    EXPECT_NEAR(gameTime, 0.5 + 1 / 60.0, 1e-6);
}

TEST_F(WindowStopTest, ClosingTheWindowBeforeTheLastLineFailsTheReplay) {
    window.closeAt = 30;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(play("wait 1\nexpect scene Home_Screen\n"), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "cue.replay:2: the window was closed before this line ran"),
              std::string::npos);

    // Closed after the last line: the replay is whole.
    window.pumped = 0;
    window.closeAt = 200;
    EXPECT_EQ(play("wait 1\nexpect scene Home_Screen\n"), 0);
}

}  // namespace

// A run in a window draws a frame only when it shows something new, and rests in the
// background, on a backend that counts what it is asked to do.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "tests/support/game_fixture.h"
#include "tools/game_run.h"
#include "tools/trace.h"

namespace {

class CountingWindow : public kk::HeadlessBackend {
public:
    CountingWindow() : HeadlessBackend(kk::Size(1024, 768)) {}
    bool isRealTime() const override { return true; }
    void present(const std::vector<kk::DrawItem>&, const kk::FrameScene&) override { ++presents; }
    void waitUntil(double, bool still) override { ++(still ? rests : paced); }
    void waitForEvents(double) override { ++backgroundWaits; }
    int presents = 0, paced = 0, rests = 0, backgroundWaits = 0;
};

class WindowFramesTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        director().setBackend(nullptr);  // the run makes its own view: the counting window
        // The factory hands out a pointer to a member of the fixture, so whoever receives it must
        // not delete it.
        director().setViewFactory([this](const std::string&) -> kk::Backend* { return &window; });
    }
    void TearDown() override {
        // The factory captured this fixture, so it is cleared before the fixture and its window
        // are gone.
        director().setViewFactory(nullptr);
        GameTest::TearDown();
    }
    CountingWindow window;
};

TEST_F(WindowFramesTest, AStillScreenIsDrawnOnceAndAMovingOneEveryFrame) {
    GameRun run(nullptr, "");
    ASSERT_TRUE(run.launch());
    auto still = kk::Scene::create();
    auto picture = kk::Sprite::create("next.png");
    picture->setPosition(500, 400);
    still->addChild(picture);
    director().replaceScene(still);
    for (int i = 0; i < 3; ++i) run.frame();  // the new scene arrives and is drawn

    // Taken after the scene has settled, so launch and scene change don't count.
    const int drawn = window.presents, rested = window.rests;
    for (int i = 0; i < 30; ++i) run.frame();
    EXPECT_EQ(window.presents, drawn) << "nothing moved, nothing was drawn";
    // Each frame that draws nothing must still wait once, with still set; otherwise the loop would
    // spin.
    EXPECT_EQ(window.rests, rested + 30);

    // Half a second at 60 frames a second is 30 frames, so the move lasts through the whole loop
    // below.
    picture->runAction(kk::moveTo(0.5f, {700, 400}));
    for (int i = 0; i < 30; ++i) run.frame();
    EXPECT_EQ(window.presents, drawn + 30) << "a moving picture is drawn every frame";

    director().enterBackground();
    const int before = window.presents;
    for (int i = 0; i < 5; ++i) run.frame();
    EXPECT_EQ(window.presents, before);
    EXPECT_EQ(window.backgroundWaits, 5) << "the background waits for the window";
}

TEST_F(WindowFramesTest, TheHomeScreenLeftAloneRestsAndTheTapThatWakesItPlays) {
    const std::string path = testing::TempDir() + "window_rest.jsonl";
    // Declared outside the block so that it outlives the run, which holds a pointer to it.
    Trace trace;
    ASSERT_TRUE(trace.open(path));
    {
        GameRun run(&trace, "");
        ASSERT_TRUE(run.launch());
        // 35 × 60 is 2100 frames, or 35 seconds of game time without a touch.
        for (int i = 0; i < 35 * 60; ++i) run.frame();  // the hand has come and pulses
        ASSERT_TRUE(director().resting());
        const int drawn = window.presents;
        for (int i = 0; i < 60; ++i) run.frame();
        EXPECT_EQ(window.presents, drawn) << "a resting screen draws nothing";

        const kk::Vec2 play = run.designToScreen(509, 260);
        director().touchBegan(0, play);
        // A frame runs between press and release, so the game sees the finger down before it
        // lifts.
        run.frame();
        director().touchEnded(0, play);
        // 90 frames are a second and a half, time for the screen change to finish.
        for (int i = 0; i < 90; ++i) run.frame();
        EXPECT_FALSE(director().resting());
        EXPECT_EQ(director().runningScene()->layerClassName(), "Level_Screen");
    }
    ASSERT_TRUE(trace.close());
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string t = text.str();
    const size_t rest = t.find("\"ev\":\"rest\""), wake = t.find("\"ev\":\"wake\"");
    // Both must be found first: npos is the largest size_t, so a missing wake would pass the order
    // check below.
    ASSERT_NE(rest, std::string::npos);
    ASSERT_NE(wake, std::string::npos);
    EXPECT_LT(rest, wake);
    // The wake is written before the first mention of the new screen, so the same tap both woke
    // the game and pressed play.
    EXPECT_LT(wake, t.find("Level_Screen"));
    std::remove(path.c_str());
}

}  // namespace

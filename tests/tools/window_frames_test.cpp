// A run in a window draws a frame only when it shows something new, and rests in the
// background, on a backend that counts what it is asked to do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "tests/support/game_fixture.h"
#include "tools/game_run.h"

namespace {

class CountingWindow : public kk::HeadlessBackend {
public:
    CountingWindow() : HeadlessBackend(kk::Size(1024, 768)) {}
    bool isRealTime() const override { return true; }
    void present(const std::vector<kk::DrawItem>&) override { ++presents; }
    void waitForNextFrame(double) override { ++paced; }
    void restUntilNextFrame(double) override { ++rests; }
    void waitForEvents(double) override { ++backgroundWaits; }
    int presents = 0, paced = 0, rests = 0, backgroundWaits = 0;
};

class WindowFramesTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        director().setBackend(nullptr);  // the run makes its own view: the counting window
        director().setViewFactory([this](const std::string&) -> kk::Backend* { return &window; });
    }
    void TearDown() override {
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

    const int drawn = window.presents, rested = window.rests;
    for (int i = 0; i < 30; ++i) run.frame();
    EXPECT_EQ(window.presents, drawn) << "nothing moved, nothing was drawn";
    EXPECT_EQ(window.rests, rested + 30);

    picture->runAction(kk::moveTo(0.5f, {700, 400}));
    for (int i = 0; i < 30; ++i) run.frame();
    EXPECT_EQ(window.presents, drawn + 30) << "a moving picture is drawn every frame";

    director().enterBackground();
    const int before = window.presents;
    for (int i = 0; i < 5; ++i) run.frame();
    EXPECT_EQ(window.presents, before);
    EXPECT_EQ(window.backgroundWaits, 5) << "the background waits for the window";
}

}  // namespace

// The application object: the first scene and frame settings at launch, the view made only
// when there is none, and the frame loop stopped in the background.
#include "app/app_delegate.h"

#include <string>
#include <vector>

#include "app/game_state.h"
#include "dishes/softy/softy_state.h"
#include "tests/dishes/softy/softy_fixture.h"

namespace {

using softy_test::SoftyTest;

class AppDelegateTest : public SoftyTest {
protected:
    void SetUp() override {
        SoftyTest::SetUp();
        director().setViewFactory([this](const std::string& name) -> kk::Backend* {
            viewNames.push_back(name);
            return &backend;
        });
    }
    void TearDown() override {
        director().setViewFactory(nullptr);
        SoftyTest::TearDown();
    }
    std::vector<std::string> viewNames;
    AppDelegate app;
};

TEST_F(AppDelegateTest, LaunchRunsTheHomeScreen) {
    director().setSurfaceAttributes({1, 2, 3, 4, 5, 6});
    app.initGLContextAttrs();
    const auto& a = director().surfaceAttributes();
    EXPECT_EQ(std::vector<int>({a.red, a.green, a.blue, a.alpha, a.depth, a.stencil}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));

    ASSERT_TRUE(director().displayStats());  // the engine's default, turned off below
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(runningName(), "Home_Screen");
    EXPECT_EQ(director().animationInterval(), 0.016666666666666666);
    EXPECT_FALSE(director().displayStats());
    // A view was there already: none is made and the name is not used.
    EXPECT_TRUE(viewNames.empty());
    EXPECT_EQ(director().viewName(), "");
}

TEST_F(AppDelegateTest, LaunchMakesTheViewWhenThereIsNone) {
    director().setBackend(nullptr);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(viewNames, std::vector<std::string>{"My Game"});
    EXPECT_EQ(director().backend(), &backend);
    EXPECT_EQ(runningName(), "Home_Screen");
}

TEST_F(AppDelegateTest, BackgroundStopsFramesAndForegroundResumes) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    frames(10);
    tap(509, 260);  // on the way to the selection screen
    kk::Scene* scene = director().runningScene();
    softy_tool_Selection = 3;
    lockscene = 2;
    sound = 0;
    const double t = director().time();
    const unsigned long n = director().frames();
    const size_t sounds = audio.calls.size();

    app.applicationDidEnterBackground();
    frames(120);
    EXPECT_EQ(director().time(), t);
    EXPECT_EQ(director().frames(), n);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(audio.calls.size(), sounds);  // music and effects are left alone

    app.applicationWillEnterForeground();
    EXPECT_EQ(audio.calls.size(), sounds);
    frames(1);
    EXPECT_DOUBLE_EQ(director().time(), t + 1.0 / 60);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(softy_tool_Selection, 3);
    EXPECT_EQ(lockscene, 2);
    EXPECT_EQ(sound, 0);
    // The fade that was under way goes on where it stopped.
    seconds(1.0f);
    EXPECT_EQ(runningName(), "Level_Screen");
}

}  // namespace

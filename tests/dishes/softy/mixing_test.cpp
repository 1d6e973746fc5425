// The softy mixing: the turn towards each tap, the unlock it makes on every build, where
// the next button leads, and the embedded hub's touches (the looks by count:
// tests/dishes/common).
#include <memory>
#include <string>

#include "app/ad_bridge.h"
#include "app/game_state.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"
#include "dishes/softy/Phase_4_Softy_Cup_View4.h"
#include "dishes/softy/softy_state.h"
#include "tests/dishes/softy/softy_fixture.h"

namespace softy_test {
namespace {

using Mixing = Phase_4_Softy_Cup_View4;
constexpr float kBatterX = 505, kBatterY = 307;

class MixingTest : public SoftyTest {
protected:
    void SetUp() override { fresh(); }
    void fresh() {
        SoftyTest::SetUp();
        audio.calls.clear();
        start("Phase_4_Softy_Cup_View4");
        mixing = std::dynamic_pointer_cast<Mixing>(director().runningScene()->children().front());
        ASSERT_TRUE(mixing);
    }
    // A tap right of the batter's centre: counts, turns by 0.
    void stir(int times) {
        for (int i = 0; i < times; ++i) tap(kBatterX + 60, kBatterY);
    }
    kk::Sprite& hand() const { return *mixing->hub->panel_hand; }
    kk::Ref<Mixing> mixing;
};

// The batter turns by minus the tap's angle around its centre, and the turns add up.
TEST_F(MixingTest, TurnsByTheAngleOfTheTap) {
    struct Row {
        float dx, dy;  // from the batter's centre, design points
        float degrees;
    };
    const Row rows[] = {{60, 0, 0}, {0, 60, -90}, {0, -60, 90}, {-60, 0, -180}, {50, 50, -45}};
    for (const Row& row : rows) {
        SCOPED_TRACE("tap at +(" + std::to_string(int(row.dx)) + ", " +
                     std::to_string(int(row.dy)) + ")");
        fresh();
        tap(kBatterX + row.dx, kBatterY + row.dy);
        EXPECT_EQ(mixing->mix_count, 1);
        seconds(0.1f);
        EXPECT_NEAR(mixing->batter->rotation(), row.degrees, 0.01);
    }
    tap(kBatterX - 60, kBatterY);
    seconds(0.1f);
    EXPECT_NEAR(mixing->batter->rotation(), -45 - 180, 0.01);
    EXPECT_EQ(mixing->mix_count, 2);
}

TEST_F(MixingTest, EveryBuildOpensThePizzaOnly) {
    for (int before : {0, 1, 3, 5}) {
        SCOPED_TRACE("lockscene was " + std::to_string(before));
        SoftyTest::SetUp();
        lockscene = before;
        start("Phase_4_Softy_Cup_View4");
        EXPECT_EQ(lockscene, 1);
        EXPECT_EQ(Phase_Selection, 4);
        ASSERT_EQ(AdBridge::calls().size(), 1u);
        EXPECT_EQ(AdBridge::calls()[0].name, "showFullscreenAd");
    }
}

TEST_F(MixingTest, TapsOutsideTheBatterAndTheHiddenNextDoNothing) {
    for (const auto& p :
         {kk::Vec2(972, 606), kk::Vec2(150, 150), kk::Vec2(850, 300), kk::Vec2(505, 600)})
        tap(p.x, p.y);
    EXPECT_EQ(mixing->mix_count, 0);
    EXPECT_EQ(softy_tool_Selection, 1);
    EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View4");
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_TRUE(near(hand().position(), pt(501, 500)));
}

TEST_F(MixingTest, NextOnlyFromTheTwentiethTap) {
    stir(19);
    tap(972, 606);
    EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View4");
    EXPECT_EQ(softy_tool_Selection, 1);
    stir(1);
    tap(972, 606);
    EXPECT_EQ(softy_tool_Selection, 2);
    EXPECT_TRUE(near(hand().position(), {-1000, -1000}));
    EXPECT_EQ(hand().numberOfRunningActions(), 0u);
    EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View");  // at once, no fade
    auto* hub = layer<Phase_4_Softy_Cup_View>();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(near(hub->panel_hand->position(), pt(519, 640)));  // over the softy tool
}

// At step 1 the embedded hub's mixing tool would start an empty batter: with the batter in,
// it leaves the mixing as it is.
TEST_F(MixingTest, EmbeddedMixingToolLeavesTheMixing) {
    stir(3);
    const int mixed = mixing->mix_count;
    tap(302, 707);
    frames(1);
    EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View4");
    EXPECT_EQ(mixing->mix_count, mixed);
    EXPECT_EQ(effects("Selection button.mp3"), 0);
    EXPECT_EQ(softy_tool_Selection, 1);
}

// When both layers ask for a scene on one touch, the step scene asks last and wins. With the
// hub finished, its own next button is shown on the very spot of the mixing scene's.
TEST_F(MixingTest, TheStepSceneAsksLastAndWins) {
    SoftyTest::SetUp();
    softy_tool_Selection = 4;
    softy_tool = decoration_tool = 1;
    softy_tag = decoration_tag = 1;
    start("Phase_4_Softy_Cup_View4");
    mixing = std::dynamic_pointer_cast<Mixing>(director().runningScene()->children().front());
    ASSERT_TRUE(mixing);
    ASSERT_EQ(mixing->hub->next_button->opacity(), 255);
    stir(20);
    tap(972, 606);
    EXPECT_EQ(effects("Selection button.mp3"), 1);  // the hub's, which asked for its fade
    EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View");
    EXPECT_FALSE(director().isChangingScene());
    seconds(1.1f);
    EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View");
    EXPECT_EQ(softy_tool_Selection, 2);
}

}  // namespace
}  // namespace softy_test

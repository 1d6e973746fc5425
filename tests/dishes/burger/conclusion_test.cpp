// The conclusion: the advertisement before anything else, the unlock whatever it was, the
// laid-out panel, and next fading back to the dish selection in silence.
#include <string>
#include <vector>

#include "app/ad_bridge.h"
#include "app/game_state.h"
#include "dishes/burger/Phase2_Burger_View2.h"
#include "engine/log.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/burger/burger_fixture.h"

namespace burger_test {
namespace {

using Conclusion = Phase2_Burger_View2;

// Ad calls and log lines go into one list in the order they come, so its front tells what the
// scene did first. The starting values lie below, at and above 3, and all must end at 3.
TEST_F(BurgerTest, ConclusionAsksForAnAdFirstAndAlwaysOpensTheTikki) {
    for (int before : {0, 2, 3, 5}) {
        SCOPED_TRACE("lockscene was " + std::to_string(before));
        BurgerTest::SetUp();
        lockscene = before;
        std::vector<std::string> events;
        // The text takes `lockscene` at the moment of the call, which shows whether the unlock
        // came before the ad. The observer and the sink hold `events` by reference, so both are
        // removed before it goes out of scope.
        AdBridge::observer() = [&](const AdBridge::Call& c) {
            events.push_back(c.name + " with lockscene " + std::to_string(lockscene));
        };
        const int sink = kk::addLogSink([&](const std::string& line) { events.push_back(line); });
        start("Phase2_Burger_View2");
        kk::removeLogSink(sink);
        AdBridge::observer() = nullptr;

        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "showFullscreenAd with lockscene " + std::to_string(before));
        EXPECT_EQ(AdBridge::calls().size(), 1u);
        EXPECT_EQ(lockscene, 3);
        EXPECT_EQ(runningName(), "Phase2_Burger_View2");
    }
}

TEST_F(BurgerTest, ConclusionNextFadesToTheSelectionInSilence) {
    start("Phase2_Burger_View2");
    auto conclusion = running<Conclusion>();
    ASSERT_TRUE(conclusion);
    auto panel = st16.lock();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parent(), conclusion.get());
    seconds(0.2f);
    EXPECT_TRUE(panel->is_panel_open);
    // Taps on the panel away from next must not start a scene change.
    for (const auto& p : {kk::Vec2(543, 600), kk::Vec2(522, 270), kk::Vec2(300, 150)})
        tap(p.x, p.y);
    frames(2);
    EXPECT_FALSE(director().isChangingScene());
    tap(972, 606);
    EXPECT_TRUE(director().isChangingScene());
    seconds(1.2f);
    EXPECT_EQ(runningName(), "Level_Screen");
    // Counted over the whole test, so the tap on next and the earlier taps must all be silent.
    EXPECT_EQ(effects(), 0);
    EXPECT_EQ(lockscene, 3);
}

}  // namespace
}  // namespace burger_test

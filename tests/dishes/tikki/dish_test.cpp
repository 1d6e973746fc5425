// The whole tikki with sound on and off: the same scenes at the same moments, and not one
// effect with sound off. The conclusion: the advertisement before any picture, the cake
// opened whatever lockscene was, and next fading back to the dish selection.
#include <string>
#include <utility>
#include <vector>

#include "app/ad_bridge.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View6.h"
#include "engine/log.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/tikki/tikki_fixture.h"

namespace tikki_test {
namespace {

using Entered = std::vector<std::pair<std::string, unsigned long>>;

class DishTest : public TikkiTest {
protected:
    // From the selection screen to the finished tikki and back, as the walkthrough plays it.
    Entered playTheDish() {
        Entered entered;
        director().onSceneEntered = [&](kk::Scene& s) {
            entered.emplace_back(s.layerClassName(), director().frames());
        };
        lockscene = 3;
        start("Level_Screen");
        tap(451, 394);
        seconds(1.1f);
        tap(240, 707);
        frames(1);
        chopOnion();
        tap(972, 606);
        frames(1);
        tap(406, 707);
        frames(1);
        grind(25);
        tap(972, 606);
        frames(1);
        tap(600, 707);
        frames(1);
        drag(609, 249, 591, 440);
        seconds(5.1f);
        tap(972, 606);
        frames(1);
        tap(614, 155);
        seconds(4.1f);
        tap(972, 606);
        frames(1);
        tap(768, 707);
        frames(1);
        tap(758, 155);
        tap(823, 457);
        seconds(3.1f);
        tap(758, 155);
        tap(972, 606);
        frames(1);
        tap(972, 606);
        seconds(1.1f);
        director().onSceneEntered = nullptr;
        return entered;
    }
};

TEST_F(DishTest, SoundOffSilencesEveryEffectWithTheSameTimings) {
    const Entered withSound = playTheDish();
    ASSERT_FALSE(withSound.empty());
    EXPECT_EQ(withSound.back().first, "Level_Screen");
    EXPECT_EQ(withSound.size(), 12u);  // the selection, four kitchens, six steps, the selection
    EXPECT_GT(effects(), 40);
    EXPECT_EQ(lockscene, 4);

    fresh();
    sound = 0;
    const Entered silent = playTheDish();
    EXPECT_EQ(silent, withSound);
    EXPECT_EQ(effects(), 0);
    EXPECT_EQ(lockscene, 4);
}

TEST_F(DishTest, ConclusionAsksForAnAdFirstAndAlwaysOpensTheCake) {
    for (int before : {0, 3, 4, 5}) {
        SCOPED_TRACE("lockscene was " + std::to_string(before));
        fresh();
        lockscene = before;
        std::vector<std::string> events;
        AdBridge::observer() = [&](const AdBridge::Call& c) {
            events.push_back(c.name + " with lockscene " + std::to_string(lockscene));
        };
        const int sink = kk::addLogSink([&](const std::string& line) { events.push_back(line); });
        start("Phase5_Salmon_Tikki_View6");
        kk::removeLogSink(sink);
        AdBridge::observer() = nullptr;
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "showFullscreenAd with lockscene " + std::to_string(before));
        EXPECT_EQ(AdBridge::calls().size(), 1u);
        EXPECT_EQ(lockscene, 4);
        EXPECT_EQ(Phase_Selection, 5);
    }
    auto panel = st11.lock();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->is_panel_open);
    for (const auto& p : {kk::Vec2(528, 282), kk::Vec2(488, 517), kk::Vec2(900, 100)})
        tap(p.x, p.y);
    frames(2);
    EXPECT_FALSE(director().isChangingScene());
    tap(972, 606);
    EXPECT_TRUE(director().isChangingScene());
    seconds(1.1f);
    EXPECT_EQ(runningName(), "Level_Screen");
    EXPECT_EQ(effects(), 0);
}

}  // namespace
}  // namespace tikki_test

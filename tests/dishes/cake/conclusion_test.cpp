// The finished cake: the advertisement before any picture, the unlock of every dish, the
// cake by shape and decoration, and the next button back to the dish selection.
#include <string>
#include <vector>

#include "app/ad_bridge.h"
#include "app/game_state.h"
#include "dishes/cake/Phase3_Cacke_View6.h"
#include "dishes/cake/cake_state.h"
#include "engine/log.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/cake/cake_fixture.h"

namespace cake_test {
namespace {

using Conclusion = Phase3_Cacke_View6;

TEST_F(CakeTest, ConclusionAsksForTheAdvertisementBeforeAnyPicture) {
    std::vector<std::string> events;
    const int sink = kk::addLogSink([&](const std::string& line) { events.push_back(line); });
    AdBridge::observer() = [&](const AdBridge::Call& c) {
        events.push_back("ad " + c.name + " lockscene " + std::to_string(lockscene));
    };
    lockscene = 4;
    cacke_choose = 1;
    cacke_tag = 2;
    start("Phase3_Cacke_View6");
    AdBridge::observer() = nullptr;
    kk::removeLogSink(sink);
    ASSERT_EQ(AdBridge::calls().size(), 1u);
    EXPECT_EQ(AdBridge::calls()[0].name, "showFullscreenAd");
    // The advertisement comes first, before the scene measures itself and lays out.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "ad showFullscreenAd lockscene 4");
    EXPECT_EQ(lockscene, 5);
}

TEST_F(CakeTest, ConclusionShowsTheChosenCake) {
    struct Row {
        int choose, tag;
        const char* picture;  // null: no cake
    };
    const Row rows[] = {{1, 1, "phase3_round_1.png"},
                        {1, 8, "phase3_round_8.png"},
                        {2, 3, "phase3_heart_3.png"},
                        {2, 6, "phase3_heart_6.png"},
                        {0, 4, nullptr},
                        {3, 4, nullptr}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.choose) + "/" + std::to_string(r.tag));
        SetUp();
        cacke_choose = r.choose;
        cacke_tag = r.tag;
        cacke_panel_selection = 3;
        Phase_Selection = 0;
        lockscene = 5;
        start("Phase3_Cacke_View6");
        auto c = running<Conclusion>();
        ASSERT_TRUE(c);
        EXPECT_EQ(lockscene, 5);
        EXPECT_EQ(Phase_Selection, 3);
        EXPECT_EQ(cacke_panel_selection, 1);
        if (r.picture) {
            ASSERT_TRUE(c->cake);
            EXPECT_EQ(c->cake->picture(), r.picture);
            EXPECT_TRUE(near(c->cake->position(), pt(512, 368)));
        } else {
            EXPECT_FALSE(c->cake);
        }
        EXPECT_EQ(countPictures(*c, "Phase3_cake_conclusion.png"), 1);
        // The settings panel comes last and starts laid out.
        auto panel = st4.lock();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->is_panel_open);
        EXPECT_EQ(c->children().back(), panel);
    }
}

TEST_F(CakeTest, ConclusionLeavesOnlyByItsNextButtonWithoutASound) {
    cacke_choose = 2;
    cacke_tag = 5;
    start("Phase3_Cacke_View6");
    for (Place p : {Place{512, 368}, Place{543, 600}, Place{900, 100}}) tap(p.x, p.y);
    seconds(1.5f);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View6");
    tap(972, 606);
    seconds(1.5f);
    EXPECT_EQ(runningName(), "Level_Screen");
    EXPECT_EQ(effects(), 0);
}

// lockscene is a plain assignment: reaching the softy's mixing afterwards locks the later
// dishes again, and the cake opens them all once more.
TEST_F(CakeTest, ConclusionSetsLockscenePlainly) {
    start("Phase3_Cacke_View6");
    EXPECT_EQ(lockscene, 5);
    start("Phase_4_Softy_Cup_View4");
    EXPECT_EQ(lockscene, 1);
    start("Phase3_Cacke_View6");
    EXPECT_EQ(lockscene, 5);
}

}  // namespace
}  // namespace cake_test

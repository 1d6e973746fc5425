// The cake kitchen: the step's result on the counter of the first kitchen built after it,
// the settings handle, and the cake's start and restart (which tool answers at each step:
// tests/dishes/common).
#include <string>

#include "app/game_state.h"
#include "dishes/cake/Phase3_Cacke_View.h"
#include "dishes/cake/cake_state.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/cake/cake_fixture.h"

namespace cake_test {
namespace {

using Hub = Phase3_Cacke_View;
constexpr const char* kClick = "Selection button.mp3";

// What the mixing and the oven leave on the counter shows on the next kitchen only.
TEST_F(CakeTest, HubShowsAStepsResultOnTheFirstBuildOnly) {
    struct Row {
        int tool;
        const char* pictures[4];
    };
    const Row rows[] = {
        {1,
         {"phase3_dwn_bowl.png", "phase3_mixing_4.png", "phase3_bowl_shadow.png",
          "phase3_up_bowl.png"}},
        {2, {"back.png", "phase3_oven_back_3.png", "up.png", nullptr}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("cacke_tool_selection " + std::to_string(r.tool));
        cacke_tool_selection = r.tool;
        start("Phase3_Cacke_View");
        auto first = running<Hub>();
        EXPECT_EQ(cacke_tool_selection, 0);
        start("Phase3_Cacke_View");
        auto second = running<Hub>();
        for (const char* p : r.pictures) {
            if (!p)
                continue;
            EXPECT_EQ(countPictures(*first, p), 1) << p;
            EXPECT_EQ(countPictures(*second, p), 0) << p;
        }
    }
    // The batter sits in the bowl at 0.6 times the ratios.
    cacke_tool_selection = 1;
    start("Phase3_Cacke_View");
    for (const auto& child : running<Hub>()->children())
        if (auto* s = dynamic_cast<kk::Sprite*>(child.get());
            s && s->picture() == "phase3_mixing_4.png") {
            EXPECT_FLOAT_EQ(s->scaleX(), 0.6f);
            EXPECT_FLOAT_EQ(s->scaleY(), 0.6f);
        }
}

TEST_F(CakeTest, HubKeepsItsPanelClosedUnderTheHandAndNamesItInSt3) {
    start("Phase3_Cacke_View");
    auto hub = running<Hub>();
    ASSERT_TRUE(hub->panel);
    EXPECT_TRUE(hub->panel->is_panel_closed);
    EXPECT_EQ(st3.lock(), hub->panel);
    EXPECT_EQ(hub->children().back(), hub->panel_hand);
    // A kitchen built and thrown away takes st3 over; this kitchen is not touched.
    auto other = Hub::create();
    EXPECT_EQ(st3.lock(), other->panel);
    other.reset();
    EXPECT_TRUE(st3.expired());
    tap(302, 707);
    frames(1);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View1");
}

TEST_F(CakeTest, HubToolsWorkSilentlyWithSoundOff) {
    sound = 0;
    start("Phase3_Cacke_View");
    tap(302, 707);
    frames(1);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View1");
    EXPECT_EQ(effects(), 0);
}

// The selection screen's cake and the settings panel's restart both reset the cake and
// open the kitchen at its first step.
TEST_F(CakeTest, TheCakeStartsAndRestartsOnItsKitchen) {
    auto dirty = [] {
        cacke_panel_selection = 3;
        cacke_tool_selection = 2;
        cacke_choose = 2;
        cacke_tag = 5;
        is_open_cacke_panel = true;
    };
    auto expectReset = [this] {
        EXPECT_EQ(runningName(), "Phase3_Cacke_View");
        EXPECT_EQ(Phase_Selection, 3);
        EXPECT_EQ(cacke_panel_selection, 1);
        EXPECT_EQ(cacke_tool_selection, 0);
        EXPECT_EQ(cacke_choose, 0);
        EXPECT_EQ(cacke_tag, 0);
        EXPECT_FALSE(is_open_cacke_panel);
        auto hub = running<Hub>();
        ASSERT_TRUE(hub);
        EXPECT_TRUE(near(hub->panel_hand->position(), pt(307, 651)));
    };
    lockscene = 4;
    start("Level_Screen");
    dirty();
    Phase_Selection = 1;
    tap(311, 198);
    seconds(1.2f);
    expectReset();

    // Restart from the decoration choice, where the backdrop ignores touches.
    cacke_choose = 2;
    start("Phase3_Cacke_View5");
    dirty();
    tap(81, 606);  // the settings button lays the panel out
    seconds(0.2f);
    tap(81, 358);  // restart
    frames(1);
    expectReset();
}

}  // namespace
}  // namespace cake_test

// The grinder: its press counts and their stages, the handle doing nothing before the
// salmon is in, the salmon returned when let go away from the mouth, the hand's pulse
// running alongside its demonstration, and the next button from the 25th press.
#include <string>

#include "dishes/tikki/Phase5_Salmon_Tikki_View2.h"
#include "dishes/tikki/tikki_state.h"
#include "tests/dishes/tikki/tikki_fixture.h"

namespace tikki_test {
namespace {

using Grinder = Phase5_Salmon_Tikki_View2;
constexpr const char* kGrind = "Meat grinder.mp3";

class GrinderTest : public TikkiTest {
protected:
    void SetUp() override {
        TikkiTest::SetUp();
        tikki_panel_selection = 2;
        start("Phase5_Salmon_Tikki_View2");
        view = running<Grinder>();
        ASSERT_TRUE(view);
    }
    kk::Ref<Grinder> view;
};

TEST_F(GrinderTest, PressCountsAndTheirStages) {
    struct Stage {
        int from;            // from this press on, until the next row
        const char* salmon;  // null: off the screen
        int crushed;
        const char* crush;
        int bowlStages;
        bool next;
    };
    const Stage stages[] = {
        {1, "Phase5_Tool-2_salmon_1.png", 0, "Phase5_Tool-2_crush_1.png", 0, false},
        {5, "Phase5_Tool-2_salmon_2.png", 0, "Phase5_Tool-2_crush_1.png", 0, false},
        {10, "Phase5_Tool-2_salmon_2.png", 255, "Phase5_Tool-2_crush_1.png", 0, false},
        {12, "Phase5_Tool-2_salmon_2.png", 0, "Phase5_Tool-2_crush_1.png", 1, false},
        {15, "Phase5_Tool-2_salmon_3.png", 0, "Phase5_Tool-2_crush_1.png", 1, false},
        {17, "Phase5_Tool-2_salmon_3.png", 255, "Phase5_Tool-2_crush_2.png", 1, false},
        {19, "Phase5_Tool-2_salmon_3.png", 0, "Phase5_Tool-2_crush_2.png", 2, false},
        {21, nullptr, 0, "Phase5_Tool-2_crush_2.png", 2, false},
        {23, nullptr, 255, "Phase5_Tool-2_crush_3.png", 2, false},
        {25, nullptr, 0, "Phase5_Tool-2_crush_3.png", 3, true},
    };
    grind(0);
    ASSERT_TRUE(view->salmon_in_grinder);
    EXPECT_TRUE(near(view->plate->position(), {-1000, -1000}));
    EXPECT_TRUE(near(view->hand->position(), pt(611, 223)));
    for (int press = 1; press <= 27; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        tap(610, 420);
        seconds(0.4f);
        const Stage* s = &stages[0];
        for (const Stage& row : stages)
            if (row.from <= press)
                s = &row;
        EXPECT_EQ(view->grind_count, press);
        EXPECT_EQ(effects(kGrind), press);
        if (s->salmon) {
            EXPECT_EQ(view->salmon->picture(), s->salmon);
            EXPECT_TRUE(near(view->salmon->position(), pt(529, 600)));
        } else {
            EXPECT_TRUE(near(view->salmon->position(), {-1000, -1000}));
        }
        EXPECT_EQ(view->crushed->opacity(), s->crushed);
        EXPECT_EQ(view->crushed->picture(), s->crush);
        for (int b = 1; b <= 3; ++b)
            EXPECT_EQ(view->bowl_stage[b]->opacity(), b <= s->bowlStages ? 255 : 0);
        EXPECT_EQ(view->next_button->opacity(), s->next ? 255 : 0);
        // Between presses the hand points at the handle; from 25 on, at the next button.
        EXPECT_TRUE(near(view->hand->position(), s->next ? pt(980, 546) : pt(666, 409)));
    }
    tap(972, 606);
    frames(1);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View");
    EXPECT_EQ(tikki_panel_selection, 3);
}

TEST_F(GrinderTest, TheHandleWaitsForTheSalmon) {
    down(610, 420);
    EXPECT_EQ(view->grind_count, 0);
    EXPECT_EQ(effects(), 0);
    // Nothing to grind yet: the hand goes on showing the salmon's way, not the handle.
    up(610, 420);
    EXPECT_FALSE(near(view->hand->position(), pt(666, 409)));
    EXPECT_FALSE(near(view->hand->position(), pt(-1000, -1000)));
    tap(972, 606);  // the next button is not shown yet
    frames(1);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View2");
}

TEST_F(GrinderTest, SalmonLetGoAwayFromTheMouthGoesBack) {
    drag(897, 372, 700, 300);
    EXPECT_FALSE(view->salmon_held);
    EXPECT_FALSE(view->salmon_in_grinder);
    EXPECT_TRUE(near(view->salmon->position(), pt(897, 372)));
    // Home again, the salmon's way to the mouth shows at once.
    EXPECT_TRUE(near(view->hand->position(), pt(905, 380)));
    EXPECT_GT(view->hand->numberOfRunningActions(), 0u);
    grind(1);
    EXPECT_EQ(view->grind_count, 1);

    // In the mouth, the salmon no longer answers: the hand stays on the handle.
    const kk::Vec2 hand = view->hand->position();
    const int clicks = effects("Selection button.mp3");
    tap(529, 600);
    EXPECT_TRUE(near(view->salmon->position(), pt(529, 600)));
    EXPECT_TRUE(near(view->hand->position(), hand));
    EXPECT_EQ(effects("Selection button.mp3"), clicks);
}

TEST_F(GrinderTest, SilentWithSoundOff) {
    sound = 0;
    grind(25);
    EXPECT_EQ(view->next_button->opacity(), 255);
    EXPECT_EQ(effects(), 0);
}

}  // namespace
}  // namespace tikki_test

// The shaping's 4 s and its next button; the stove's order (nothing before it is on, one
// switching on, tosses until the oil goes, off only then, nothing but next after off).
#include <string>

#include "dishes/tikki/Phase5_Salmon_Tikki_View4.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View5.h"
#include "dishes/tikki/tikki_state.h"
#include "tests/dishes/tikki/tikki_fixture.h"

namespace tikki_test {
namespace {

using Shaping = Phase5_Salmon_Tikki_View4;
using Stove = Phase5_Salmon_Tikki_View5;

TEST_F(TikkiTest, ShapingTakesFourSecondsThenNext) {
    tikki_panel_selection = 3;
    start("Phase5_Salmon_Tikki_View4");
    auto view = running<Shaping>();
    // The pointer points at the bowl: the bowl starts the shaping as the large hand does.
    tap(512, 294);
    EXPECT_EQ(effects("Hand.mp3"), 1);
    EXPECT_EQ(loops(), 1);
    EXPECT_TRUE(near(view->shaping_hand->position(), {-1000, -1000}));
    EXPECT_TRUE(near(view->animation->position(), pt(563, 368)));
    tap(614, 155);  // off the screen now: it reacts once
    EXPECT_EQ(effects("Hand.mp3"), 1);

    seconds(1.4f);
    EXPECT_EQ(view->animation->picture(), "Phase5_Tool-3_Animation_0.png");  // one loop round
    seconds(2.4f);
    EXPECT_EQ(view->next_button->opacity(), 0);
    tap(972, 606);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View4");
    seconds(0.2f);
    EXPECT_EQ(loops(), 0);
    EXPECT_EQ(view->next_button->opacity(), 255);
    EXPECT_TRUE(near(view->pointer->position(), pt(980, 546)));
    tap(972, 606);
    frames(1);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View");
    EXPECT_EQ(tikki_panel_selection, 4);
}

TEST_F(TikkiTest, StoveOrder) {
    tikki_panel_selection = 4;
    start("Phase5_Salmon_Tikki_View5");
    auto view = running<Stove>();

    tap(823, 457);  // the pan before the burner is on
    EXPECT_EQ(view->tikki->picture(), "Phase5_Tool-4_fry_0.png");
    EXPECT_EQ(view->pan->numberOfRunningActions(), 0u);

    tap(758, 155);
    EXPECT_TRUE(view->stove_on);
    EXPECT_EQ(effects("Stove button on and off.mp3"), 1);
    EXPECT_EQ(loops(), 2);
    EXPECT_EQ(view->flames->opacity(), 255);
    EXPECT_EQ(view->on_knob->opacity(), 255);
    EXPECT_TRUE(near(view->hand->position(), pt(831, 423)));
    tap(758, 155);  // a second time while burning
    EXPECT_EQ(effects(), 3);
    EXPECT_EQ(view->on_knob->opacity(), 255);

    tap(823, 457);
    EXPECT_EQ(view->tikki->picture(), "Phase5_Tool-4_fry_1.png");
    seconds(1.1f);
    EXPECT_EQ(view->tikki->picture(), "Phase5_Tool-4_fry_2.png");
    tap(758, 155);  // not fried yet: the knob does not switch off
    EXPECT_EQ(view->next_button->opacity(), 0);
    // A second toss before the oil goes: back to the first picture at once, timers anew.
    tap(823, 457);
    EXPECT_EQ(view->tikki->picture(), "Phase5_Tool-4_fry_1.png");
    seconds(2.5f);
    EXPECT_FALSE(view->tikki_fried);
    seconds(0.6f);
    EXPECT_TRUE(view->tikki_fried);
    EXPECT_TRUE(near(view->hand->position(), pt(759, 255)));
    EXPECT_EQ(view->hand->rotation(), 180);
    tap(823, 457);  // no toss once the oil is gone
    EXPECT_EQ(view->tikki->picture(), "Phase5_Tool-4_fry_2.png");

    tap(972, 606);  // next is not shown yet
    frames(1);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View5");
    tap(758, 155);
    EXPECT_EQ(loops(), 0);
    EXPECT_EQ(effects("Stove button on and off.mp3"), 2);
    EXPECT_EQ(view->off_knob->opacity(), 255);
    EXPECT_EQ(view->flames->opacity(), 0);
    EXPECT_EQ(view->next_button->opacity(), 255);
    const int played = effects();
    tap(758, 155);
    tap(823, 457);
    EXPECT_EQ(effects(), played);
    EXPECT_EQ(view->tikki->picture(), "Phase5_Tool-4_fry_2.png");
    tap(972, 606);
    frames(1);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View6");
}

}  // namespace
}  // namespace tikki_test

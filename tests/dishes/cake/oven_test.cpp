// The cake oven on the virtual clock: the door, the tin, the switch, the bar, the two
// stages of the cake, the switch-off, the door after it and the next button; the switch
// that is not tied to the door; stages left pending by repeated on taps.
#include <string>

#include "app/game_state.h"
#include "dishes/cake/Phase3_Cacke_View.h"
#include "dishes/cake/Phase3_Cacke_View3.h"
#include "dishes/cake/cake_state.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/cake/cake_fixture.h"

namespace cake_test {
namespace {

using Oven = Phase3_Cacke_View3;
constexpr Place kDoor{629, 342}, kSwitch{741, 435}, kNext{972, 606};
constexpr const char* kRun = "Microwave oven start and stop.mp3";

class CakeOvenTest : public CakeTest {
protected:
    void SetUp() override {
        CakeTest::SetUp();
        cacke_panel_selection = 2;
        start("Phase3_Cacke_View3");
        oven = running<Oven>();
        ASSERT_TRUE(oven);
    }
    void tapAt(Place p) { tap(p.x, p.y); }
    kk::Sprite& hand() const { return *oven->hand; }
    void expectHand(float x, float y, float rotation) const {
        EXPECT_TRUE(near(hand().position(), pt(x, y)));
        EXPECT_FLOAT_EQ(hand().rotation(), rotation);
        EXPECT_GT(hand().numberOfRunningActions(), 0u);
    }
    kk::Ref<Oven> oven;
};

// A normal run, second by second: the tin going in, the cake's stages, the switch-off,
// the door after it and the way back to the kitchen.
TEST_F(CakeOvenTest, Timeline) {
    EXPECT_EQ(Phase_Selection, 3);
    EXPECT_EQ(st7.lock(), oven->panel);
    tapAt(kDoor);
    seconds(0.9f);
    EXPECT_EQ(oven->raw_batter->opacity(), 0);
    seconds(0.2f);  // 1 s: the tin is in
    for (auto* s : {&oven->tin_back, &oven->raw_batter, &oven->tin_front})
        EXPECT_EQ((*s)->opacity(), 255);
    seconds(1.0f);  // 2 s: the door shuts (the door and the switch: tests/dishes/common)
    expectHand(788, 443, -90);

    tapAt(kSwitch);
    seconds(1.1f);  // 1 s: the oven runs
    EXPECT_EQ(effects(kRun), 1);
    seconds(1.0f);  // 2 s: hot, half risen
    EXPECT_EQ(oven->oven->picture(), "hot_oven.png");
    EXPECT_EQ(oven->half_risen->opacity(), 255);
    EXPECT_EQ(oven->baked_cake->opacity(), 0);
    EXPECT_FALSE(oven->cake_baked);
    seconds(1.0f);  // 3 s: baked, the hand at the switch
    EXPECT_EQ(oven->baked_cake->opacity(), 255);
    EXPECT_TRUE(oven->cake_baked);
    expectHand(788, 443, -90);
    const float barY = design(oven->status_bar->position()).y;
    EXPECT_LT(barY, 356);
    EXPECT_GT(barY, 220);

    tapAt(kSwitch);  // off: the bar stops where it is
    EXPECT_TRUE(oven->oven_switched_off);
    EXPECT_EQ(oven->off_btn->opacity(), 255);
    EXPECT_EQ(oven->on_btn->opacity(), 0);
    expectHand(629, 342, 0);
    const kk::Vec2 barAt = oven->status_bar->position();
    seconds(3);
    EXPECT_TRUE(near(oven->status_bar->position(), barAt));

    tapAt(kDoor);
    EXPECT_EQ(oven->open_door->opacity(), 255);
    for (auto* s : {&oven->off_btn, &oven->on_btn, &oven->status_bar})
        EXPECT_EQ((*s)->opacity(), 0);
    EXPECT_EQ(oven->next_button->opacity(), 255);
    expectHand(980, 546, 0);
    // Every stage of the cake stays shown, each over the one before.
    for (auto* s : {&oven->raw_batter, &oven->half_risen, &oven->baked_cake})
        EXPECT_EQ((*s)->opacity(), 255);

    oven->panel->Show_Setting_Panel();
    tapAt(kNext);
    frames(1);
    EXPECT_FALSE(oven->panel->is_panel_open);
    EXPECT_EQ(cacke_tool_selection, 0);  // the kitchen showed the cake and took it back
    EXPECT_EQ(cacke_panel_selection, 3);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View");
    auto hub = running<Phase3_Cacke_View>();
    EXPECT_EQ(countPictures(*hub, "phase3_oven_back_3.png"), 1);
    EXPECT_TRUE(near(hub->panel_hand->position(), pt(723, 651)));
}

TEST_F(CakeOvenTest, DoorTapsBeforeTheSwitchOffAndNextBeforeItShowsDoNothing) {
    tapAt(kNext);
    tapAt(kDoor);
    const int clicks = effects("Selection button.mp3");
    // While the door opens, while it closes, and once it is shut.
    for (float wait : {0.5f, 1.0f, 1.5f}) {
        seconds(wait);
        tapAt(kDoor);
        tapAt(kNext);
    }
    EXPECT_EQ(effects("Selection button.mp3"), clicks);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View3");
    // An off tap before the cake is baked is an on tap again; after the switch-off every
    // door tap shows the next button again.
    tapAt(kSwitch);
    seconds(3.1f);
    tapAt(kSwitch);
    ASSERT_TRUE(oven->oven_switched_off);
    for (int k = 0; k < 2; ++k) {
        oven->next_button->setOpacity(0);
        hand().setPosition(pt(100, 100));
        tapAt(kDoor);
        EXPECT_EQ(oven->next_button->opacity(), 255);
        expectHand(980, 546, 0);
    }
}

// The switch answers before anything is in the oven: the cake bakes in a transparent tin,
// and opening the door later shows it baked.
TEST_F(CakeOvenTest, TheSwitchIsNotTiedToTheDoor) {
    tapAt(kSwitch);
    seconds(3.1f);
    EXPECT_TRUE(oven->cake_baked);
    EXPECT_EQ(effects(kRun), 1);
    EXPECT_EQ(oven->baked_cake->opacity(), 255);
    EXPECT_EQ(oven->tin_back->opacity(), 0);
    tapAt(kDoor);
    seconds(1.1f);
    EXPECT_EQ(oven->tin_back->opacity(), 255);
    EXPECT_EQ(oven->baked_cake->opacity(), 255);
}

// A second on tap before the cake is baked leaves a status action pending past the first
// bake. Run after the switch-off it starts the oven's sound and the bar again, and its
// stages come too, but the hand stays on the door, the next step.
TEST_F(CakeOvenTest, AStatusActionPendingAtTheSwitchOffStillRuns) {
    tapAt(kDoor);
    seconds(2.1f);
    tapAt(kSwitch);
    seconds(2.9f);   // just before the bake
    tapAt(kSwitch);  // reschedules the status action, 1 s from now
    seconds(0.2f);
    ASSERT_TRUE(oven->cake_baked);
    tapAt(kSwitch);  // off
    ASSERT_TRUE(oven->oven_switched_off);
    const int runs = effects(kRun);
    EXPECT_EQ(oven->status_bar->numberOfRunningActions(), 0u);
    seconds(1);
    EXPECT_EQ(effects(kRun), runs + 1);
    EXPECT_EQ(oven->status_bar->numberOfRunningActions(), 1u);
    seconds(3);
    expectHand(629, 342, 0);
    // The door still leads on.
    tapAt(kDoor);
    tapAt(kNext);
    frames(1);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View");
}

TEST_F(CakeOvenTest, RepeatedOnTapsRepeatTheOnStep) {
    const int clicks = effects("Selection button.mp3");
    tapAt(kSwitch);
    seconds(0.5f);
    tapAt(kSwitch);
    EXPECT_EQ(effects("Selection button.mp3"), clicks + 2);
    seconds(0.6f);
    EXPECT_EQ(effects(kRun), 0);  // the second tap moved the status action on
    seconds(0.5f);
    EXPECT_EQ(effects(kRun), 1);
    seconds(2.1f);
    EXPECT_TRUE(oven->cake_baked);
    tapAt(kSwitch);  // now the off tap
    EXPECT_EQ(effects("Selection button.mp3"), clicks + 3);
    EXPECT_TRUE(oven->oven_switched_off);
}

TEST_F(CakeOvenTest, SilentWithSoundOff) {
    sound = 0;
    tapAt(kDoor);
    seconds(2.1f);
    tapAt(kSwitch);
    seconds(3.1f);
    tapAt(kSwitch);
    tapAt(kDoor);
    tapAt(kNext);
    frames(1);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View");
    EXPECT_EQ(effects(), 0);
}

}  // namespace
}  // namespace cake_test

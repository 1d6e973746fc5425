// The pizza oven on the virtual clock: the pizza going in and baking, the bar, the off tap, door
// taps before and after the switch-off, the next button, and the late callbacks of repeated on taps
// after the switch-off.
#include <algorithm>
#include <memory>
#include <string>

#include "app/game_state.h"
#include "dishes/pizza/Phase1_Pizza_View1.h"
#include "tests/dishes/pizza/pizza_fixture.h"

namespace pizza_test {
namespace {

using Oven = Phase1_Pizza_View1;
constexpr const char* kOvenSound = "Microwave oven start and stop.mp3";
constexpr Spot kDoor{"door", 629, 342};
constexpr Spot kSwitch{"switch", 741, 435};
constexpr Spot kNext{"next", 972, 606};

class OvenTest : public game_test::GameTest {
protected:
    void SetUp() override { fresh(); }
    void fresh() {
        GameTest::SetUp();
        start("Phase1_Pizza_View1");
        oven = std::dynamic_pointer_cast<Oven>(director().runningScene()->children().front());
        ASSERT_TRUE(oven);
    }
    void tapAt(const Spot& s) { tap(s.x, s.y); }
    // The door tapped and shut again on the pizza.
    void pizzaIn() {
        tapAt(kDoor);
        seconds(2.2f);
    }
    // Switched on and left until the oven is hot.
    void bake() {
        tapAt(kSwitch);
        for (int i = 0; i < 600 && !oven->pizza_baked; ++i) frames(1);
        ASSERT_TRUE(oven->pizza_baked);
    }
    kk::Sprite& hand() const { return *oven->hand; }
    void expectHandAt(float x, float y, float rotation) {
        EXPECT_TRUE(near(hand().position(), pt(x, y)));
        EXPECT_FLOAT_EQ(hand().rotation(), rotation);
    }
    kk::Ref<Oven> oven;
};

// The pizza goes in with the door and bakes with the switch (the door and the switch
// themselves: tests/dishes/common).
TEST_F(OvenTest, ThePizzaGoesInAndBakesOnTheVirtualClock) {
    tapAt(kDoor);
    seconds(0.9f);
    EXPECT_EQ(oven->pizza->opacity(), 0);
    seconds(0.15f);
    EXPECT_EQ(oven->pizza->opacity(), 255);
    seconds(1.0f);  // 2 s after the door tap: shut
    expectHandAt(788, 443, -90);

    tapAt(kSwitch);
    seconds(1.05f);  // 1 s: the oven starts
    EXPECT_EQ(effects(kOvenSound), 1);
    seconds(2.8f);
    EXPECT_FALSE(oven->pizza_baked);
    EXPECT_EQ(oven->oven->picture(), "cold_oven.png");
    seconds(0.2f);  // 4 s: hot
    EXPECT_TRUE(oven->pizza_baked);
    EXPECT_EQ(oven->oven->picture(), "hot_oven.png");
    EXPECT_EQ(oven->pizza->picture(), "pizza_2.png");
    expectHandAt(788, 443, -90);
    EXPECT_GT(oven->status_bar->position().y, pt(740, 220).y + 1);
    seconds(2.0f);  // 6 s: the bar is at its end
    EXPECT_TRUE(near(oven->status_bar->position(), pt(740, 220)));
    EXPECT_EQ(effects(kOvenSound), 1);
}

// Every on tap before the oven is hot repeats the on step: the start is pushed back.
TEST_F(OvenTest, RepeatedOnTapsPushTheStartBack) {
    pizzaIn();
    tapAt(kSwitch);
    seconds(0.5f);
    tapAt(kSwitch);
    seconds(0.9f);
    EXPECT_EQ(effects(kOvenSound), 0);
    seconds(0.2f);
    EXPECT_EQ(effects(kOvenSound), 1);
    // Another on tap while the bar runs: a second start, and the hot oven 3 s after it.
    seconds(1.0f);
    tapAt(kSwitch);
    EXPECT_FALSE(oven->oven_switched_off);
    EXPECT_EQ(oven->on_btn->opacity(), 255);
    seconds(1.1f);
    EXPECT_EQ(effects(kOvenSound), 2);
    seconds(2.8f);
    EXPECT_FALSE(oven->pizza_baked);
    seconds(0.2f);
    EXPECT_TRUE(oven->pizza_baked);
}

TEST_F(OvenTest, OffTapStopsTheBarWhereItIs) {
    pizzaIn();
    bake();
    seconds(0.5f);
    const int clicks = effects(kClick);
    tapAt(kSwitch);
    EXPECT_EQ(effects(kClick), clicks + 1);
    EXPECT_TRUE(oven->oven_switched_off);
    EXPECT_EQ(oven->off_btn->opacity(), 255);
    EXPECT_EQ(oven->on_btn->opacity(), 0);
    expectHandAt(629, 342, 0);
    const kk::Vec2 stopped = oven->status_bar->position();
    EXPECT_GT(stopped.y, pt(740, 220).y + 1);
    EXPECT_LT(stopped.y, pt(740, 356).y - 1);
    EXPECT_EQ(oven->status_bar->numberOfRunningActions(), 0u);
    seconds(3);
    EXPECT_TRUE(near(oven->status_bar->position(), stopped));
    // The switch answers no more.
    tapAt(kSwitch);
    EXPECT_EQ(effects(kClick), clicks + 1);
}

// Until the switch-off, door taps after the first do nothing; after it, each one opens the
// door and shows next again.
TEST_F(OvenTest, DoorTapsBeforeAndAfterTheSwitchOff) {
    struct Moment {
        const char* name;
        float after;  // seconds after the first door tap
        bool switchOn;
    };
    const Moment moments[] = {{"opening", 0.5f, false},
                              {"pizza in", 1.5f, false},
                              {"door shut", 2.5f, false},
                              {"baking", 2.5f, true}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        fresh();
        tapAt(kDoor);
        seconds(m.after);
        if (m.switchOn) {
            tapAt(kSwitch);
            seconds(2.0f);
        }
        const int clicks = effects(kClick);
        const int doorOpen = oven->open_door->opacity();
        const kk::Vec2 handAt = hand().position();
        tapAt(kDoor);
        EXPECT_EQ(effects(kClick), clicks);
        EXPECT_EQ(oven->open_door->opacity(), doorOpen);
        EXPECT_TRUE(near(hand().position(), handAt));
        EXPECT_EQ(oven->next_button->opacity(), 0);
        tapAt(kNext);
        frames(1);
        EXPECT_EQ(runningName(), "Phase1_Pizza_View1");
    }

    bake();
    tapAt(kSwitch);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("door tap " + std::to_string(round + 1) + " after the switch-off");
        const int clicks = effects(kClick);
        oven->close_door->setOpacity(255);
        hand().setPosition(0, 0);
        tapAt(kDoor);
        EXPECT_EQ(effects(kClick), clicks + 1);
        EXPECT_EQ(oven->close_door->opacity(), 0);
        EXPECT_EQ(oven->open_door->opacity(), 255);
        EXPECT_EQ(oven->off_btn->opacity(), 0);
        EXPECT_EQ(oven->on_btn->opacity(), 0);
        EXPECT_EQ(oven->status_bar->opacity(), 0);
        EXPECT_EQ(oven->next_button->opacity(), 255);
        expectHandAt(980, 546, 0);
        EXPECT_EQ(hand().numberOfRunningActions(), 1u);
    }
    tapAt(kNext);
    frames(1);
    EXPECT_EQ(runningName(), "Phase1_Pizza_View2");
}

// The switch is not tied to the door: the pizza bakes unseen and shows baked later.
TEST_F(OvenTest, SwitchBeforeTheDoorBakesTheHiddenPizza) {
    bake();
    EXPECT_EQ(oven->pizza->picture(), "pizza_2.png");
    EXPECT_EQ(oven->pizza->opacity(), 0);
    EXPECT_FALSE(oven->door_opened);
    tapAt(kDoor);
    seconds(1.1f);
    EXPECT_EQ(oven->pizza->opacity(), 255);
    EXPECT_EQ(oven->pizza->picture(), "pizza_2.png");
}

// Repeated on taps leave a status action pending; run after the switch-off it starts the
// oven's sound and the bar again, and its baking stage comes too, but the hand stays on
// the door, the next step (the switch no longer answers).
TEST_F(OvenTest, AStatusActionPendingAtTheSwitchOffStillRuns) {
    audio.calls.clear();
    tapAt(kDoor);
    seconds(2.2f);
    tapAt(kSwitch);
    seconds(3.5f);
    tapAt(kSwitch);
    seconds(0.7f);
    ASSERT_TRUE(oven->pizza_baked);
    tapAt(kSwitch);
    ASSERT_TRUE(oven->oven_switched_off);
    EXPECT_EQ(effects(kOvenSound), 1);
    EXPECT_EQ(oven->status_bar->numberOfRunningActions(), 0u);
    seconds(0.5f);
    EXPECT_EQ(effects(kOvenSound), 2);
    EXPECT_EQ(oven->status_bar->numberOfRunningActions(), 1u);
    seconds(4);
    expectHandAt(629, 342, 0);
    // Nothing of the oven's own is pending: only the watch that brings a lost hand back.
    EXPECT_EQ(oven->numberOfPendingCalls(), 1u);
    // The door is still the next step.
    tapAt(kDoor);
    EXPECT_EQ(oven->next_button->opacity(), 255);
}

// On a 16:9 screen the hints pulse between absolute scales, dropping the ratios; only the
// baked oven's pulse keeps them.
TEST_F(OvenTest, PulsesAreAbsoluteExceptTheBakedOvens) {
    kk::HeadlessBackend wide{kk::Size(1280, 720)};
    director().setBackend(&wide);
    const float wr = 1.25f, hr = 0.9375f;
    // The scale near the top of a pulse, a tenth of a second into it.
    auto pulseTop = [](kk::Sprite& hand, int frames) {
        for (int i = 0; i < frames; ++i) hand.stepActions(1.0f / 60);
        return kk::Vec2{hand.scaleX(), hand.scaleY()};
    };
    const kk::Vec2 absolute{1.1f, 1.1f}, ratios{wr * 1.1f, hr * 1.1f};

    start("Phase1_Pizza_View");
    auto toppings = std::dynamic_pointer_cast<View>(director().runningScene()->children().front());
    ASSERT_TRUE(toppings);
    // Started with the scene, whose first frame has run.
    EXPECT_TRUE(near(pulseTop(*toppings->hand, 5), absolute, 0.02f));

    director().replaceScene(makeScreen("Phase1_Pizza_View1"));
    frames(1);
    auto wideOven = std::dynamic_pointer_cast<Oven>(director().runningScene()->children().front());
    ASSERT_TRUE(wideOven);
    kk::Sprite& hand = *wideOven->hand;
    EXPECT_TRUE(near(pulseTop(hand, 5), absolute, 0.02f));
    hand.stopAllActions();
    wideOven->close_oven(0);
    EXPECT_TRUE(near(pulseTop(hand, 6), absolute, 0.02f));
    hand.stopAllActions();
    wideOven->pizza_status_change(0);
    EXPECT_TRUE(near(pulseTop(hand, 6), ratios, 0.02f));
    // Shown again after a long wait, the baked oven's hint is its own pulse still.
    seconds(8.6f);
    kk::Vec2 peak{0, 0};
    for (int i = 0; i < 20; ++i) {
        const kk::Vec2 v = pulseTop(hand, 1);
        peak = {std::max(peak.x, v.x), std::max(peak.y, v.y)};
    }
    EXPECT_TRUE(near(peak, ratios, 0.02f));
    director().setBackend(&backend);
}

}  // namespace
}  // namespace pizza_test

// A child who follows the hand through the pizza and the ovens, and the gestures a child
// makes that the hints do not show: a finger beside what is drawn, a piece let go on the
// pizza's rim, a piece let go beside it, the switch tapped before the door.
#include <functional>
#include <string>

#include "dishes/cake/Phase3_Cacke_View3.h"
#include "dishes/pizza/Phase1_Pizza_View1.h"
#include "tests/dishes/pizza/pizza_fixture.h"
#include "tests/support/hand_reader.h"

namespace pizza_test {
namespace {

using hand_test::kScreens;

using GuidanceTest = hand_test::HandReader;

// Every step shows its hand within 5 s of the last touch, and doing what it shows always
// works: one gesture per step, from the dough to the dish selection.
TEST_F(GuidanceTest, FollowingTheHandMakesThePizza) {
    // 3 dough taps, 30 pieces, 2 ketchup squeezes, 2 salts, next; the oven's door, on,
    // off, door and next; the finished pizza's next.
    constexpr int kGestures = 3 + 30 + 2 + 2 + 1 + 5 + 1;
    for (kk::Size size : kScreens) {
        SCOPED_TRACE(sizeName(size));
        onScreen(size);
        start("Phase1_Pizza_View");
        const hand_test::Followed run = followUntil("Level_Screen", kGestures + 5);
        EXPECT_EQ(run.stuckOn, "");
        EXPECT_EQ(run.gestures, kGestures);
        EXPECT_LE(run.longestWait, 5.0f);
        EXPECT_EQ(runningName(), "Level_Screen");
    }
}

// A child's gesture at one step of the toppings, and what must follow. A miss must bring
// the hand back at once; everything else must take the step on.
struct ToppingsRow {
    const char* name;
    int stage;             // as ToppingsTest::reach counts them
    float from[2], to[2];  // a tap when both are the same
    std::function<bool(const View&)> done;
    float handWithin;  // seconds after the gesture
};

class ToppingsGuidanceTest : public GuidanceTest {
protected:
    View& fresh(kk::Size size, int stage) {
        onScreen(size);
        start("Phase1_Pizza_View");
        toppings = std::dynamic_pointer_cast<View>(director().runningScene()->children().front());
        const Spot spots[] = {kSources[0], kSources[1], kSources[2], kSources[3], kSources[4]};
        for (int s = 1; s <= stage; ++s) {
            if (s == 1)
                for (int k = 0; k < 3; ++k) tap(kDough.x, kDough.y);
            else if (s <= 6)
                for (int k = 0; k < 6; ++k)
                    drag(spots[s - 2].x, spots[s - 2].y, kOnThePizza[k][0], kOnThePizza[k][1]);
            else if (s == 7)
                for (int k = 0; k < 2; ++k) drag(kKetchup.x, kKetchup.y, 560, 260);
            else if (s == 8)
                drag(kBlackSalt.x, kBlackSalt.y, 480, 258);
            else
                drag(kWhiteSalt.x, kWhiteSalt.y, 520, 250);
        }
        return *toppings;
    }
    kk::Ref<View> toppings;
};

TEST_F(ToppingsGuidanceTest, WhatIsDrawnAnswersAndAMissShowsTheHandAgain) {
    // The dough's box is 381..701 x 100..420; the pizza zone only 411..671 x 175..345.
    // clang-format off
    const ToppingsRow rows[] = {
        {"dough tapped just beside its edge", 0, {371, 260}, {371, 260},
         [](const View& v) { return v.base_tap_count == 1; }, 5},
        {"onion taken just below its picture", 1, {233, 645}, {541, 260},
         [](const View& v) { return v.onion_count == 1; }, 5},
        {"onion let go on the pizza's rim", 1, {233, 707}, {541, 108},
         [](const View& v) { return v.onion_count == 1; }, 5},
        {"onion let go beside the pizza", 1, {233, 707}, {900, 150},
         [](const View& v) { return v.onion_count == 0 && v.onion_held; }, 0.1f},
        {"onion tapped without a drag", 1, {233, 707}, {233, 707},
         [](const View& v) { return v.onion_count == 0 && v.onion_held; }, 0.1f},
        {"olive let go where the hand arrives, pointing up, before it turns down", 4,
         {642, 707}, {645, 481}, [](const View& v) { return v.olive_count == 1; }, 5},
        {"coriander let go on the pizza's left rim", 5, {777, 707}, {392, 400},
         [](const View& v) { return v.coriander_count == 1; }, 5},
        {"ketchup squeezed over the pizza's near rim", 6, {912, 413}, {541, 112},
         [](const View& v) { return v.ketchup_count == 1 && v.ketchup_splash->position().y > 0; },
         5},
        {"ketchup lifted beside the pizza", 6, {912, 413}, {850, 150},
         [](const View& v) { return !v.ketchup_placed; }, 0.1f},
        {"ketchup tapped without a drag", 6, {912, 413}, {912, 413},
         [](const View& v) { return !v.ketchup_placed; }, 0.1f},
        {"black salt over the pizza's corner", 7, {128, 229}, {392, 405},
         [](const View& v) { return v.black_salt_placed; }, 5},
        {"black salt lifted beside the pizza", 7, {128, 229}, {250, 80},
         [](const View& v) { return !v.black_salt_placed; }, 0.1f},
        {"white salt over the pizza's far rim", 8, {167, 383}, {690, 110},
         [](const View& v) { return v.white_salt_placed; }, 5},
        {"white salt lifted beside the pizza", 8, {167, 383}, {250, 550},
         [](const View& v) { return !v.white_salt_placed; }, 0.1f},
    };
    // clang-format on
    for (kk::Size size : {kScreens[0], kScreens[1]}) {
        for (const ToppingsRow& row : rows) {
            SCOPED_TRACE(sizeName(size) + " " + row.name);
            View& v = fresh(size, row.stage);
            seconds(0.5f);
            if (row.from[0] == row.to[0] && row.from[1] == row.to[1])
                tap(row.from[0], row.from[1]);
            else
                drag(row.from[0], row.from[1], row.to[0], row.to[1]);
            EXPECT_TRUE(row.done(v));
            EXPECT_GE(waitForHand(row.handWithin), 0) << "no hand";
        }
    }
}

// A piece tapped on the shelf stays held: the next drag, from anywhere, lands it on the
// pizza (it counts nothing there), and the hand shown again leads to a piece that counts.
TEST_F(ToppingsGuidanceTest, AfterAMissTheHandLeadsOn) {
    for (kk::Size size : {kScreens[0], kScreens[1], kScreens[2]}) {
        SCOPED_TRACE(sizeName(size));
        View& v = fresh(size, 1);
        tap(kSources[0].x, kSources[0].y);
        auto tapped = v.onion_piece;
        drag(800, 400, 540, 260);
        EXPECT_EQ(v.onion_count, 0);
        EXPECT_TRUE(tapped->boundingBox().intersectsRect(v.pizza_zone->boundingBox()));
        ASSERT_GE(waitForHand(0.1f), 0);
        follow(readHand());
        EXPECT_EQ(v.onion_count, 1);
    }
}

// The oven steps, in both ovens: what is drawn answers, and the hand points at what
// answers next, the switch tapped before the door included.
class OvenGuidanceTest : public GuidanceTest {
protected:
    OvenScene& fresh(kk::Size size, const char* name) {
        onScreen(size);
        start(name);
        oven = std::dynamic_pointer_cast<OvenScene>(director().runningScene()->children().front());
        return *oven;
    }
    // Taps where the hand points, once it shows.
    void tapTheHand() {
        ASSERT_GE(waitForHand(5), 0) << "no hand";
        const Pointing p = readHand();
        EXPECT_FALSE(p.sweep);
        tap(p.from.x, p.from.y);
    }
    using Pointing = hand_test::Pointing;
    kk::Ref<OvenScene> oven;
};

TEST_F(OvenGuidanceTest, TheDrawnDoorAndSwitchAnswer) {
    struct Row {
        const char* name;
        float at[2];
    };
    // The closed door's picture is 228..648 x 189..519; the handle's spot 584..674 x
    // 297..387.
    const Row doorTaps[] = {{"door glass", {438, 354}},
                            {"door's left edge", {222, 300}},
                            {"door's top", {400, 530}},
                            {"handle", {660, 342}}};
    for (const char* name : {"Phase1_Pizza_View1", "Phase3_Cacke_View3"}) {
        for (kk::Size size : {kScreens[0], kScreens[1]}) {
            for (const Row& row : doorTaps) {
                SCOPED_TRACE(std::string(name) + " " + sizeName(size) + " " + row.name);
                OvenScene& o = fresh(size, name);
                tap(row.at[0], row.at[1]);
                EXPECT_TRUE(o.door_opened);
            }
            SCOPED_TRACE(std::string(name) + " " + sizeName(size) + " switch and next");
            OvenScene& o = fresh(size, name);
            tap(438, 354);
            seconds(2.2f);
            tap(741, 495);  // 15 above the switch's picture
            EXPECT_EQ(o.on_btn->opacity(), 255);
            ASSERT_GE(waitForHand(5), 0);  // baked
            tap(680, 435);                 // 15 left of it
            EXPECT_TRUE(o.oven_switched_off);
            tap(300, 300);  // the door's glass
            EXPECT_EQ(o.next_button->opacity(), 255);
            tap(915, 606);  // 7 left of next
            frames(2);
            EXPECT_NE(runningName(), name);
        }
    }
}

// Switched on before the door and off again, the oven's door is next: once the dish is in
// and the door shut, the hand points at it, not at the switch that answers no more.
TEST_F(OvenGuidanceTest, SwitchFirstThenTheDoorLeadsOn) {
    for (const char* name : {"Phase1_Pizza_View1", "Phase3_Cacke_View3"}) {
        for (kk::Size size : kScreens) {
            SCOPED_TRACE(std::string(name) + " " + sizeName(size));
            OvenScene& o = fresh(size, name);
            tap(741, 435);
            ASSERT_GE(waitForHand(5), 0);  // baked
            tap(741, 435);
            ASSERT_TRUE(o.oven_switched_off);
            tapTheHand();  // the door: the dish goes in
            EXPECT_TRUE(o.door_opened);
            seconds(2.2f);
            tapTheHand();  // the door again: out it comes
            EXPECT_EQ(o.next_button->opacity(), 255);
            tapTheHand();
            frames(2);
            EXPECT_NE(runningName(), name);
        }
    }
}

// While the oven bakes nothing is to be done: no hand points at the switch, whose on tap
// would only start the baking again.
TEST_F(OvenGuidanceTest, NoHandWhileTheOvenBakes) {
    OvenScene& o = fresh(kScreens[0], "Phase1_Pizza_View1");
    tap(741, 435);  // on, before the door: baked 4 s later
    seconds(0.5f);
    tap(438, 354);  // the door opens and shuts while it bakes
    seconds(2.1f);
    EXPECT_FALSE(shownHand());
    ASSERT_GE(waitForHand(2), 0);
    EXPECT_TRUE(o.on_btn->opacity() == 255);
    EXPECT_NEAR(design(o.hand->position()).x, 788, 1);
}

}  // namespace
}  // namespace pizza_test

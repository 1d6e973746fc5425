// A child who follows the hand from the cake's oven to the dish selection, and the taps a
// child makes on the shape and decoration choices: beside a picture, between two.
#include <string>

#include "app/game_state.h"
#include "dishes/cake/Phase3_Cacke_View5.h"
#include "dishes/cake/cake_state.h"
#include "tests/dishes/cake/cake_fixture.h"
#include "tests/support/hand_reader.h"

namespace cake_test {
namespace {

using hand_test::kScreens;

using CakeGuidanceTest = hand_test::HandReader;

// Oven (door, on, off, door, next), the kitchen's cake, the shape, the decoration and the
// finished cake's next: one gesture each, and never more than 5 s without a hand.
TEST_F(CakeGuidanceTest, FollowingTheHandFromTheOvenFinishesTheCake) {
    constexpr int kGestures = 5 + 1 + 1 + 1 + 1;
    for (kk::Size size : kScreens) {
        SCOPED_TRACE(sizeName(size));
        onScreen(size);
        cacke_panel_selection = 2;
        start("Phase3_Cacke_View3");
        const hand_test::Followed run = followUntil("Level_Screen", kGestures + 5);
        EXPECT_EQ(run.stuckOn, "");
        EXPECT_EQ(run.gestures, kGestures);
        EXPECT_LE(run.longestWait, 5.0f);
        EXPECT_EQ(runningName(), "Level_Screen");
        EXPECT_EQ(cacke_choose, 1);  // the hand shows the round cake
        EXPECT_EQ(cacke_tag, 1);     // and the first decoration
    }
}

// A tap beside a choice takes it, a tap between two takes the nearer, and only one.
TEST_F(CakeGuidanceTest, ChoicesAnswerWithinAFingersMargin) {
    struct Row {
        const char* name;
        int shape;  // 0: the shape choice; else the decoration choice of that shape
        float at[2];
        int chosen;  // cacke_choose for the shape choice, cacke_tag for the decoration
    };
    // The cakes on the strip are 281..481 and 513..713 wide, 652..762 high; the
    // decorations 300 x 130 round their positions.
    const Row rows[] = {
        {"round cake, just below", 0, {381, 640}, 1},
        {"between the cakes, nearer the round one", 0, {490, 707}, 1},
        {"between the cakes, nearer the heart", 0, {505, 707}, 2},
        {"heart, just right of it", 0, {725, 707}, 2},
        {"decoration 1, just left of it", 1, {170, 609}, 1},
        {"between decorations 1 and 2, nearer 2", 1, {334, 536}, 2},
        {"between decorations 1 and 2, nearer 1", 1, {330, 541}, 1},
        {"decoration 8, just below it", 2, {711, 98}, 8},
        {"decoration 5, just right of it", 2, {834, 609}, 5},
    };
    for (kk::Size size : {kScreens[0], kScreens[1]}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(sizeName(size) + " " + row.name);
            onScreen(size);
            cacke_choose = row.shape;
            start(row.shape == 0 ? "Phase3_Cacke_View4" : "Phase3_Cacke_View5");
            const int clicks = effects("Selection button.mp3");
            tap(row.at[0], row.at[1]);
            frames(1);
            EXPECT_EQ(effects("Selection button.mp3") - clicks, 1);
            EXPECT_EQ(row.shape == 0 ? cacke_choose : cacke_tag, row.chosen);
            EXPECT_EQ(runningName(), row.shape == 0 ? "Phase3_Cacke_View5" : "Phase3_Cacke_View6");
        }
    }
}

// The decorations show no hand at first; one comes within 5 s, pointing into the first.
TEST_F(CakeGuidanceTest, TheDecorationsHandComesOnTheFirstChoice) {
    for (int shape : {1, 2}) {
        SCOPED_TRACE("shape " + std::to_string(shape));
        onScreen(kScreens[2]);
        cacke_choose = shape;
        start("Phase3_Cacke_View5");
        EXPECT_FALSE(shownHand());
        const float waited = waitForHand(5);
        ASSERT_GE(waited, 0);
        EXPECT_GT(waited, 3.5f);
        const hand_test::Pointing p = readHand();
        EXPECT_FALSE(p.sweep);
        auto deco = running<Phase3_Cacke_View5>();
        const kk::Rect box =
            (shape == 1 ? deco->round_choices : deco->heart_choices)[1]->boundingBox();
        EXPECT_TRUE(box.containsPoint(pt(p.from.x, p.from.y)));
    }
}

}  // namespace
}  // namespace cake_test

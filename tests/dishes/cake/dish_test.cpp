// The whole cake from the dish selection to the dish selection, with sound on and off.
#include <string>

#include "app/game_state.h"
#include "tests/dishes/cake/cake_fixture.h"

namespace cake_test {
namespace {

class CakeDishTest : public CakeBatterTest {
protected:
    void SetUp() override { CakeTest::SetUp(); }
    // From the selection screen with the cake open to the finished cake and back.
    void makeTheCake(int shape, int decoration) {
        lockscene = 4;
        start("Level_Screen");
        tap(311, 198);  // the cake
        seconds(1.2f);
        ASSERT_EQ(runningName(), "Phase3_Cacke_View");
        EXPECT_EQ(Phase_Selection, 3);
        tap(302, 707);  // the bowl
        frames(1);
        batter = running<View1>();
        ASSERT_TRUE(batter);
        reach(6);
        tap(972, 606);
        frames(1);
        ASSERT_EQ(runningName(), "Phase3_Cacke_View2");
        for (int i = 0; i < 20; ++i) tap(509, 249);
        tap(972, 606);
        frames(1);
        EXPECT_EQ(cacke_panel_selection, 2);
        tap(518, 707);  // the oven
        frames(1);
        ASSERT_EQ(runningName(), "Phase3_Cacke_View3");
        tap(629, 342);  // the door
        seconds(2.1f);
        tap(741, 435);  // on
        seconds(3.1f);
        tap(741, 435);  // off
        tap(629, 342);  // the door
        tap(972, 606);
        frames(1);
        EXPECT_EQ(cacke_panel_selection, 3);
        tap(721, 707);  // the cake
        frames(1);
        tap(shape == 1 ? 381 : 613, 707);
        frames(1);
        EXPECT_EQ(cacke_choose, shape);
        constexpr Place kChoices[9] = {{0, 0},     {330, 609}, {334, 468}, {346, 319}, {349, 173},
                                       {674, 609}, {684, 468}, {689, 319}, {711, 173}};
        tap(kChoices[decoration].x, kChoices[decoration].y);
        frames(1);
        EXPECT_EQ(cacke_tag, decoration);
        ASSERT_EQ(runningName(), "Phase3_Cacke_View6");
        EXPECT_EQ(lockscene, 5);
        tap(972, 606);
        seconds(1.2f);
        EXPECT_EQ(runningName(), "Level_Screen");
    }
};

TEST_F(CakeDishTest, TheWholeCakeWithSoundOnAndOff) {
    makeTheCake(1, 4);
    EXPECT_GT(effects("Microwave close.mp3"), 0);
    EXPECT_GT(effects("Egg crack.mp3"), 0);
    SetUp();
    audio.calls.clear();
    sound = 0;
    makeTheCake(2, 7);
    EXPECT_EQ(effects(), 0);
}

}  // namespace
}  // namespace cake_test

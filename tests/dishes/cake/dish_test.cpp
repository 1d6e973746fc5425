// The whole cake from the dish selection to the dish selection, with sound on and off.
#include <string>

#include "app/game_state.h"
#include "dishes/cake/cake_state.h"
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

// The cake as a child plays it from the Parts' geometry alone, on a 4:3 and a 16:9 screen:
// each tap on the middle of the button or thing the hand pulses on, each ingredient dragged
// from its middle to the pour spot above the bowl, each egg from its home to the crack line
// on the rim, then to the egg spot over the bowl, and tapped there. Every gesture must do
// its step. The round cake on the one screen, the heart on the other.
TEST_F(CakeDishTest, PlainGesturesFromThePartsGeometryDoEveryStep) {
    struct Step {
        const char* what;
        bool drag;
        Place from, to;
        float wait;
        const char* scene;  // the scene running after it
    };
    const Place kRim{406, 308}, kOverTheBowl{409, 459};
    // clang-format off
    const Step steps[] = {
        {"the bowl tool", false, {302, 707}, {}, 0, "Phase3_Cacke_View1"},
        {"the flour", true, kFlourHome, {457, 516}, 3.1f, "Phase3_Cacke_View1"},
        {"egg 1 on the rim", true, kEggHomes[1], kRim, 0, "Phase3_Cacke_View1"},
        {"egg 1 over the bowl", true, kEggHomes[1], kOverTheBowl, 0, "Phase3_Cacke_View1"},
        {"egg 1 opened", false, kOverTheBowl, {}, 1.6f, "Phase3_Cacke_View1"},
        {"egg 2 on the rim", true, kEggHomes[2], kRim, 0, "Phase3_Cacke_View1"},
        {"egg 2 over the bowl", true, kEggHomes[2], kOverTheBowl, 0, "Phase3_Cacke_View1"},
        {"egg 2 opened", false, kOverTheBowl, {}, 1.6f, "Phase3_Cacke_View1"},
        {"egg 3 on the rim", true, kEggHomes[3], kRim, 0, "Phase3_Cacke_View1"},
        {"egg 3 over the bowl", true, kEggHomes[3], kOverTheBowl, 0, "Phase3_Cacke_View1"},
        {"egg 3 opened", false, kOverTheBowl, {}, 1.6f, "Phase3_Cacke_View1"},
        {"the sugar", true, kSugarHome, {565, 450}, 2.1f, "Phase3_Cacke_View1"},
        {"the milk", true, kMilkHome, {457, 516}, 2.1f, "Phase3_Cacke_View1"},
        {"the cocoa", true, kCocoaHome, {536, 487}, 3.1f, "Phase3_Cacke_View1"},
        {"the vanilla", true, kVanillaHome, {536, 487}, 3.1f, "Phase3_Cacke_View1"},
        {"next to the mixing", false, {972, 606}, {}, 0, "Phase3_Cacke_View2"},
    };
    // clang-format on
    struct Run {
        kk::Size size;
        int shape;
        Place shapeAt;
    };
    const Run runs[] = {{{1024, 768}, 1, {381, 707}}, {{1280, 720}, 2, {613, 707}}};
    for (const Run& run : runs) {
        const kk::Size& size = run.size;
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)));
        backend = kk::HeadlessBackend(size);
        SetUp();
        lockscene = 4;
        start("Level_Screen");
        tap(311, 198);  // the cake, pulsing as the newest dish
        seconds(1.2f);
        ASSERT_EQ(runningName(), "Phase3_Cacke_View");
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            if (s.drag)
                drag(s.from.x, s.from.y, s.to.x, s.to.y);
            else
                tap(s.from.x, s.from.y);
            seconds(s.wait);
            ASSERT_EQ(runningName(), s.scene);
            if (auto b = running<View1>())
                batter = b;
        }
        EXPECT_EQ(batter->egg_index, 0);
        EXPECT_TRUE(batter->vanila_poured);
        // The mixing: twenty taps on the batter's middle, then next.
        for (int i = 0; i < 20; ++i) tap(509, 249);
        tap(972, 606);
        frames(1);
        ASSERT_EQ(runningName(), "Phase3_Cacke_View");
        EXPECT_EQ(cacke_panel_selection, 2);
        // The oven (the door by its handle under the hand, on, off, the door, next), then
        // the shape and a decoration.
        const Step laterSteps[] = {
            {"the oven tool", false, {518, 707}, {}, 0, "Phase3_Cacke_View3"},
            {"the door", false, {629, 342}, {}, 2.1f, "Phase3_Cacke_View3"},
            {"on", false, {741, 435}, {}, 3.1f, "Phase3_Cacke_View3"},
            {"off", false, {739, 433}, {}, 0, "Phase3_Cacke_View3"},
            {"the door again", false, {629, 342}, {}, 0, "Phase3_Cacke_View3"},
            {"next to the kitchen", false, {972, 606}, {}, 0, "Phase3_Cacke_View"},
            {"the cake tool", false, {721, 707}, {}, 0, "Phase3_Cacke_View4"},
            {"the shape", false, run.shapeAt, {}, 0, "Phase3_Cacke_View5"},
            {"decoration 5", false, {674, 609}, {}, 0, "Phase3_Cacke_View6"},
            {"next", false, {972, 606}, {}, 1.2f, "Level_Screen"}};
        for (const Step& s : laterSteps) {
            SCOPED_TRACE(s.what);
            tap(s.from.x, s.from.y);
            seconds(s.wait);
            frames(1);
            ASSERT_EQ(runningName(), s.scene);
        }
        EXPECT_EQ(cacke_choose, run.shape);
        EXPECT_EQ(cacke_tag, 5);
        EXPECT_EQ(lockscene, 5);
    }
}

}  // namespace
}  // namespace cake_test

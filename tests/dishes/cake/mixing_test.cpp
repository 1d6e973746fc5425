// The cake mixing: the looks on the batter, only the batter counting and where the next
// button leads (the looks by count: tests/dishes/common).
#include <string>

#include "app/game_state.h"
#include "dishes/cake/Phase3_Cacke_View.h"
#include "dishes/cake/Phase3_Cacke_View2.h"
#include "dishes/cake/cake_state.h"
#include "tests/dishes/cake/cake_fixture.h"

namespace cake_test {
namespace {

using Mixing = Phase3_Cacke_View2;
constexpr Place kBatter{509, 249};

class CakeMixingTest : public CakeTest {
protected:
    void SetUp() override {
        CakeTest::SetUp();
        start("Phase3_Cacke_View2");
        mixing = running<Mixing>();
        ASSERT_TRUE(mixing);
    }
    void stir(int times) {
        for (int i = 0; i < times; ++i) tap(kBatter.x, kBatter.y);
    }
    kk::Ref<Mixing> mixing;
};

// The smoother looks lie on the batter, in its own space and at its factor once more.
TEST_F(CakeMixingTest, LooksAreChildrenOfTheBatter) {
    const float factor = (1.0f + 1.0f) * 0.8f / 2;
    EXPECT_FLOAT_EQ(mixing->batter->scaleX(), factor);
    const struct {
        kk::Ref<kk::Sprite> Mixing::*look;
        float x, y;
    } looks[] = {
        {&Mixing::mixing_2, 157, 81}, {&Mixing::mixing_3, 159, 90}, {&Mixing::mixing_4, 161, 98}};
    for (const auto& l : looks) {
        const kk::Sprite& s = *((*mixing).*l.look);
        EXPECT_EQ(s.parent(), mixing->batter.get());
        EXPECT_TRUE(near(s.position(), {l.x, l.y}));
        EXPECT_FLOAT_EQ(s.scaleX(), factor);
    }
}

TEST_F(CakeMixingTest, OnlyTheBatterCountsAndNextWaitsForTheTwentieth) {
    for (Place p : {Place{972, 606}, Place{512, 700}, Place{519, 140}, Place{150, 400}})
        tap(p.x, p.y);
    frames(1);
    EXPECT_EQ(mixing->mix_count, 0);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View2");
    stir(25);
    tap(972, 606);
    frames(1);
    EXPECT_EQ(cacke_panel_selection, 2);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View");
    auto hub = running<Phase3_Cacke_View>();
    EXPECT_EQ(countPictures(*hub, "phase3_mixing_4.png"), 1);
    EXPECT_EQ(cacke_tool_selection, 0);
    EXPECT_TRUE(near(hub->panel_hand->position(), pt(509, 651)));
    EXPECT_EQ(effects(), 0);
}

}  // namespace
}  // namespace cake_test

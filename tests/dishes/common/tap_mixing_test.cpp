// The mixing by taps, for each dish that has one: the looks at their counts, the next
// button at the last, where the hand is after each tap, a stir counting as taps, and the
// hint coming back after a while with no hand. The scene plays no sound.
#include <string>

#include "dishes/cake/Phase3_Cacke_View2.h"
#include "dishes/softy/Phase_4_Softy_Cup_View4.h"
#include "tests/support/game_fixture.h"

namespace {

using game_test::near;
using Look = kk::Sprite* (*)(kk::Node&);

template <class View, kk::Ref<kk::Sprite> View::*P>
kk::Sprite* part(kk::Node& scene) {
    return (static_cast<View&>(scene).*P).get();
}
kk::Sprite* softyHand(kk::Node& scene) {
    return static_cast<Phase_4_Softy_Cup_View4&>(scene).hub->panel_hand.get();
}

struct MixingCase {
    const char* name;
    const char* screen;
    float batter[2];  // where a tap counts
    int looksAt[3];
    Look looks[3];
    Look hand;
    float handOver[2];  // before the last tap
    kk::Vec2 handAway;  // screen points, after a tap that does not show the button
    bool doneAgain;     // every tap after the last brings the hand back to the button
};

using Softy = Phase_4_Softy_Cup_View4;
using Cake = Phase3_Cacke_View2;
const MixingCase kMixings[] = {
    {"softy",
     "Phase_4_Softy_Cup_View4",
     {565, 307},
     {7, 15, 20},
     {&part<Softy, &Softy::mix_1>, &part<Softy, &Softy::mix_2>, &part<Softy, &Softy::mix_3>},
     &softyHand,
     {501, 500},
     {-1000, -1000},
     true},
    {"cake",
     "Phase3_Cacke_View2",
     {509, 249},
     {10, 15, 17},
     {&part<Cake, &Cake::mixing_2>, &part<Cake, &Cake::mixing_3>, &part<Cake, &Cake::mixing_4>},
     &part<Cake, &Cake::hand>,
     {519, 411},
     {-10000, -10000},
     false},
};
constexpr int kDoneAt = 20;

class TapMixingTest : public game_test::GameTest, public ::testing::WithParamInterface<MixingCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start(GetParam().screen);
        audio.calls.clear();
        mixing = director().runningScene()->children().front();
        ASSERT_TRUE(std::dynamic_pointer_cast<TapMixing>(mixing));
    }
    TapMixing& scene() const { return static_cast<TapMixing&>(*mixing); }
    kk::Sprite& hand() const { return *GetParam().hand(*mixing); }
    void tapBatter() { tap(GetParam().batter[0], GetParam().batter[1]); }
    kk::Ref<kk::Node> mixing;
};

TEST_P(TapMixingTest, LooksAndTheNextButtonByCount) {
    const MixingCase& c = GetParam();
    EXPECT_TRUE(near(hand().position(), pt(c.handOver[0], c.handOver[1])));
    EXPECT_FLOAT_EQ(hand().rotation(), 180);
    for (int n = 1; n <= kDoneAt + 3; ++n) {
        SCOPED_TRACE("tap " + std::to_string(n));
        tapBatter();
        EXPECT_EQ(scene().mix_count, n);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(c.looks[k](*mixing)->opacity(), n >= c.looksAt[k] ? 255 : 0) << k;
        EXPECT_EQ(scene().next_button->opacity(), n >= kDoneAt ? 255 : 0);
        if (n == kDoneAt || (c.doneAgain && n > kDoneAt)) {
            EXPECT_TRUE(near(hand().position(), pt(980, 540)));
            EXPECT_FLOAT_EQ(hand().rotation(), 0);
        } else {
            EXPECT_TRUE(near(hand().position(), c.handAway));
        }
    }
    EXPECT_EQ(runningName(), c.screen);
    EXPECT_EQ(effects(), 0);
}

// A stir around the batter counts a tap per stretch of about a quarter turn; the finger
// leaving the batter stops it.
TEST_P(TapMixingTest, AStirCountsAsTaps) {
    const MixingCase& c = GetParam();
    const float x = c.batter[0], y = c.batter[1];
    down(x, y);
    EXPECT_EQ(scene().mix_count, 1);
    // Four stretches of 30 design units: one tap.
    for (int k = 1; k <= 4; ++k) move(x + (k % 2 ? 30 : 0), y);
    EXPECT_EQ(scene().mix_count, 2);
    move(x, 740);  // off the batter
    move(x, y);
    EXPECT_EQ(scene().mix_count, 2);
    up(x, y);
}

// With no hand for a while, it comes back over the batter, then at the next button.
TEST_P(TapMixingTest, TheHintComesBack) {
    const MixingCase& c = GetParam();
    tapBatter();
    seconds(5);
    EXPECT_TRUE(near(hand().position(), pt(c.handOver[0], c.handOver[1])));
    EXPECT_FLOAT_EQ(hand().rotation(), 180);
    for (int n = 1; n <= kDoneAt + 1; ++n) tapBatter();
    seconds(5);
    EXPECT_TRUE(near(hand().position(), pt(980, 540)));
    EXPECT_FLOAT_EQ(hand().rotation(), 0);
    EXPECT_GT(hand().numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Dishes, TapMixingTest, ::testing::ValuesIn(kMixings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

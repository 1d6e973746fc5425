// The cake's batter and mixing played as a small child plays them, following the hand:
// a tap on its fingertip, a drag from where a sweep starts to where it ends, a drop in the
// middle of the bowl, any egg first, a stir. Each row is one step's gesture and what must
// follow, at 4:3, 16:9 and a stretched phone screen.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dishes/cake/Phase3_Cacke_View2.h"
#include "tests/dishes/cake/cake_fixture.h"
#include "tests/support/batter_hands.h"

namespace cake_test {
namespace {

using game_test::fingertipOf;
using game_test::handOnScreen;

class CakeChildTest : public CakeBatterTest {
protected:
    void SetUp() override {}
    // A child watches a round of the sweep from its start, then copies it.
    void followTheSweep() {
        const kk::Sprite& h = *batter->hint_hand;
        for (int k = 0; k < 180 && h.isVisible(); ++k) frames(1);
        for (int k = 0; k < 180 && !h.isVisible(); ++k) frames(1);
        const kk::Vec2 from = fingertipOf(*batter->hint_hand);
        seconds(1.2f);
        const kk::Vec2 to = fingertipOf(*batter->hint_hand);
        drag(from.x, from.y, to.x, to.y);
    }
    void tapTheFingertip() {
        const kk::Vec2 tip = fingertipOf(hand());
        tap(tip.x, tip.y);
    }
};

TEST_F(CakeChildTest, EveryBatterStepAnswersAChildsGesture) {
    struct Row {
        const char* what;
        int stage;  // the stages before it are in
        std::function<void()> gesture;
        std::function<bool(const View1&)> then;
    };
    auto dropInTheBowl = [this](Place from) {
        return [this, from] { drag(from.x, from.y, 424, 290); };
    };
    auto missThenFollow = [this](Place from) {
        return [this, from] {
            drag(from.x, from.y, from.x, 600);  // let go above the bowl: home, and the sweep
            followTheSweep();
        };
    };
    auto tapsAboveItsFingertip = [this] {
        return [this] {
            const kk::Vec2 tip = fingertipOf(hand());
            down(tip.x, tip.y + 25);
        };
    };
    auto tapsItsFingertip = [this] {
        return [this] {
            const kk::Vec2 tip = fingertipOf(hand());
            down(tip.x, tip.y);
        };
    };
    const std::vector<Row> rows = {
        {"flour dropped in the middle of the bowl", 1, dropInTheBowl(kFlourHome),
         [](const View1& v) { return v.flour_poured; }},
        {"flour missed, then the sweep followed", 1, missThenFollow(kFlourHome),
         [](const View1& v) { return v.flour_poured; }},
        {"the first egg's sweep followed: knocked, carried, tapped", 2,
         [this] {
             followTheSweep();
             followTheSweep();
             tapTheFingertip();
         },
         [](const View1& v) { return v.egg_pouring; }},
        {"egg 2 picked first, knocked, let go in the middle of the bowl, tapped", 2,
         [this] {
             drag(kEggHomes[2].x, kEggHomes[2].y, kRim.x, kRim.y);
             drag(kEggHomes[2].x, kEggHomes[2].y, 424, 290);
             tap(kEggSpot.x, kEggSpot.y);
         },
         [](const View1& v) { return v.egg_pouring && v.egg_index == 1; }},
        {"the third egg knocked and carried to the rim while its way shows, then the hand's tap", 2,
         [this] {
             for (int egg = 1; egg <= 2; ++egg) {
                 followTheSweep();
                 followTheSweep();
                 tapTheFingertip();
                 seconds(3);
             }
             ASSERT_EQ(batter->egg_index, 3);
             for (int k = 0; k < 600 && !handOnScreen(*batter->hint_hand); ++k) frames(1);
             const kk::Vec2 egg = design(batter->eggs[3]->position());
             drag(egg.x, egg.y, kRim.x, kRim.y);
             drag(egg.x, egg.y, kRim.x, kRim.y);
             ASSERT_TRUE(handOnScreen(hand()) || handOnScreen(*batter->hint_hand));
             const kk::Sprite& shown =
                 handOnScreen(*batter->hint_hand) ? *batter->hint_hand : hand();
             const kk::Vec2 tip = fingertipOf(shown);
             tap(tip.x, tip.y);
         },
         [](const View1& v) { return v.egg_pouring; }},
        {"a tap on the sugar's fingertip", 3, tapsItsFingertip(),
         [](const View1& v) { return v.suger_picked; }},
        {"a tap 25 units above the sugar's fingertip", 3, tapsAboveItsFingertip(),
         [](const View1& v) { return v.suger_picked; }},
        {"a tap 25 units above the milk's fingertip", 4, tapsAboveItsFingertip(),
         [](const View1& v) { return v.milk_picked; }},
        {"a tap 25 units above the cocoa's fingertip", 5, tapsAboveItsFingertip(),
         [](const View1& v) { return v.coco_picked; }},
        {"sugar dropped in the middle of the bowl", 3, dropInTheBowl(kSugarHome),
         [](const View1& v) { return v.suger_poured; }},
        {"a tap on the milk's fingertip", 4, tapsItsFingertip(),
         [](const View1& v) { return v.milk_picked; }},
        {"milk missed, then the sweep followed", 4, missThenFollow(kMilkHome),
         [](const View1& v) { return v.milk_poured; }},
        {"a tap on the cocoa's fingertip", 5, tapsItsFingertip(),
         [](const View1& v) { return v.coco_picked; }},
        {"cocoa dropped in the middle of the bowl", 5, dropInTheBowl(kCocoaHome),
         [](const View1& v) { return v.coco_poured; }},
        {"a tap on the vanilla's fingertip", 6, tapsItsFingertip(),
         [](const View1& v) { return v.vanila_picked; }},
        {"vanilla dropped in the middle of the bowl", 6, dropInTheBowl(kVanillaHome),
         [](const View1& v) { return v.vanila_poured; }},
    };
    const kk::Size sizes[] = {{1024, 768}, {1280, 720}, {1560, 720}};
    for (const kk::Size& size : sizes) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + ": " + row.what);
            backend = kk::HeadlessBackend(size);
            freshBatter();
            reach(row.stage - 1);
            row.gesture();
            EXPECT_TRUE(row.then(*batter));
        }
    }
}

// The hand's fingertip over the bowl counts, a stir mixes, and after the twentieth tap
// the hand comes back to the next button.
TEST_F(CakeChildTest, MixingByTheFingertipAndByStirring) {
    for (const kk::Size& size : {kk::Size(1024, 768), kk::Size(1280, 720)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)));
        backend = kk::HeadlessBackend(size);
        CakeTest::SetUp();
        start("Phase3_Cacke_View2");
        auto mixing = running<Phase3_Cacke_View2>();
        ASSERT_TRUE(mixing);
        const kk::Vec2 tip = fingertipOf(*mixing->hand);
        tap(tip.x, tip.y);
        EXPECT_EQ(mixing->mix_count, 1);
        // Six rounds of a small stir, about 2500 units.
        stir(509, 249, 80, 50, 6);
        EXPECT_GE(mixing->mix_count, 20);
        ASSERT_EQ(mixing->next_button->opacity(), 255);
        tap(509, 249);  // one more: the hand leaves the next button
        seconds(5);
        const kk::Vec2 next = fingertipOf(*mixing->hand);
        tap(next.x, next.y);
        frames(1);
        EXPECT_EQ(runningName(), "Phase3_Cacke_View");
    }
}

}  // namespace
}  // namespace cake_test

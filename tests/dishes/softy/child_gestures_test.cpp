// The softy's batter and mixing played as a small child plays them, following the hand:
// a tap on its fingertip, a drag from where a sweep starts to where it ends, a drop in the
// middle of the bowl, a tap on the edge of what is drawn, any egg first, a stir. Each row
// is one step's gesture and what must follow, at 4:3, 16:9 and a stretched phone screen.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dishes/softy/Phase_4_Softy_Cup_View4.h"
#include "tests/dishes/softy/softy_fixture.h"
#include "tests/support/batter_hands.h"

namespace softy_test {
namespace {

using game_test::fingertipOf;
constexpr const char* kClick = "Selection button.mp3";

class ChildGesturesTest : public BatterTest {
protected:
    void SetUp() override {}
    // The drag the hand's sweep shows: from its fingertip at the start to where it ends.
    void followTheSweep() {
        ASSERT_TRUE(batter->hint_hand);
        const kk::Vec2 from = fingertipOf(*batter->hint_hand);
        seconds(1.2f);
        const kk::Vec2 to = fingertipOf(*batter->hint_hand);
        drag(from.x, from.y, to.x, to.y);
    }
    void tapTheFingertip() {
        const kk::Vec2 tip = fingertipOf(hand());
        tap(tip.x, tip.y);
    }
    // Where a child's finger lands short of a fingertip on the top edge of what it points at.
    void aboveTheTip() {
        const kk::Vec2 tip = fingertipOf(hand());
        down(tip.x, tip.y + 25);
    }
};

TEST_F(ChildGesturesTest, EveryBatterStepAnswersAChildsGesture) {
    struct Row {
        const char* what;
        int stage;  // the stages before it are in
        std::function<void()> gesture;
        std::function<bool(const View3&)> then;
    };
    auto dropInTheBowl = [this](float x, float y) {
        return [this, x, y] { this->drag(x, y, 503, 300); };
    };
    auto missThenFollow = [this](float x, float y) {
        return [this, x, y] {
            this->drag(x, y, x, 600);  // let go above the bowl: home, and the sweep at once
            this->followTheSweep();
        };
    };
    const std::vector<Row> rows = {
        {"flour dropped in the middle of the bowl", 0, dropInTheBowl(722, 425),
         [](const View3& v) { return v.flour_poured; }},
        {"flour missed, then the sweep followed", 0, missThenFollow(722, 425),
         [](const View3& v) { return v.flour_poured; }},
        {"a tap on the flour's fingertip picks it", 0,
         [this] { this->down(fingertipOf(this->hand()).x, fingertipOf(this->hand()).y); },
         [](const View3& v) { return v.flour_picked; }},
        {"sugar tapped just beside its picture", 1, [this] { this->down(862, 354); },
         [](const View3& v) { return v.suger_picked; }},
        {"sugar missed, then the sweep followed", 1, missThenFollow(807, 354),
         [](const View3& v) { return v.suger_poured; }},
        {"a tap on the milk's fingertip picks it", 2,
         [this] { this->down(fingertipOf(this->hand()).x, fingertipOf(this->hand()).y); },
         [](const View3& v) { return v.milk_picked; }},
        {"milk dropped in the middle of the bowl", 2, dropInTheBowl(907, 316),
         [](const View3& v) { return v.milk_poured; }},
        {"egg 3 picked first and knocked on the rim", 3, [this] { this->drag(91, 393, 300, 330); },
         [](const View3& v) { return v.egg_index == 1 && v.egg_cracked[1]; }},
        {"the egg's sweep followed: knocked, then carried, then tapped", 3,
         [this] {
             this->tapTheFingertip();  // the hand points at egg 1: its drag shows at once
             this->followTheSweep();
             this->followTheSweep();
             this->tapTheFingertip();
         },
         [](const View3& v) { return v.egg_pouring; }},
        {"a cracked egg let go in the middle of the bowl is held there", 3,
         [this] {
             this->drag(184, 403, 300, 330);
             this->drag(184, 403, 503, 300);
             this->tap(478, 511);
         },
         [](const View3& v) { return v.egg_pouring; }},
        {"a tap 25 units above the milk's fingertip picks it", 2, [this] { this->aboveTheTip(); },
         [](const View3& v) { return v.milk_picked; }},
        {"a tap 25 units above the vanilla's fingertip picks it", 4,
         [this] { this->aboveTheTip(); }, [](const View3& v) { return v.vanila_picked; }},
        {"vanilla dropped in the middle of the bowl", 4, dropInTheBowl(983, 223),
         [](const View3& v) { return v.vanila_poured; }},
        {"the next button's fingertip", 5, [this] { this->tapTheFingertip(); },
         [](const View3&) { return true; }},
    };
    const kk::Size sizes[] = {{1024, 768}, {1280, 720}, {1560, 720}};
    for (const kk::Size& size : sizes) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + ": " + row.what);
            backend = kk::HeadlessBackend(size);
            freshBatter();
            reach(row.stage);
            row.gesture();
            if (row.stage == 5) {
                frames(1);
                EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View4");
            } else {
                EXPECT_TRUE(row.then(*batter));
            }
        }
    }
}

// Stirring in circles over the batter mixes it; a tap still counts one.
TEST_F(ChildGesturesTest, AStirringDragMixes) {
    for (const kk::Size& size : {kk::Size(1024, 768), kk::Size(1280, 720)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)));
        backend = kk::HeadlessBackend(size);
        SoftyTest::SetUp();
        start("Phase_4_Softy_Cup_View4");
        auto* mixing = layer<Phase_4_Softy_Cup_View4>();
        ASSERT_TRUE(mixing);
        tap(505, 307);
        EXPECT_EQ(mixing->mix_count, 1);
        // Five rounds of a 90-unit circle: about 2800 units of stirring.
        stir(505, 307, 90, 90, 5);
        EXPECT_GE(mixing->mix_count, 20);
        EXPECT_EQ(mixing->next_button->opacity(), 255);
        const kk::Vec2 tip = fingertipOf(*mixing->hub->panel_hand);
        tap(tip.x, tip.y);
        frames(1);
        EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View");
    }
}

}  // namespace
}  // namespace softy_test

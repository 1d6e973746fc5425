// A small child on the burger, on a 4:3, a 16:9 and a stretched 19.5:9 screen: first one who
// does only what the hand shows (a tap on its fingertip, a drag from where its sweep starts
// to where it ends, a finger a little beside), then the other things a child does (a tap on
// the edge of what is drawn, a drop over the board or the burger but off the target's
// middle, a miss and a wait), one row each.
#include <algorithm>
#include <functional>
#include <string>

#include "dishes/burger/Phase2_Burger_View2.h"
#include "tests/dishes/burger/burger_fixture.h"

namespace burger_test {
namespace {

using Board = Phase2_Burger_View;
using Assembly = Phase2_Burger_View1;

const kk::Size kSizes[] = {{1024, 768}, {1280, 720}, {1560, 720}};

// The steps find the hand anew through `running`, so one `follow` loop can cross from the board to
// the assembly and on to the conclusion without holding a scene.
class ChildTest : public BurgerTest {
protected:
    // The screen size is set before the scene starts, so the scene is laid out for that size.
    void startAt(kk::Size size, const char* scene) {
        onScreen(size);
        start(scene);
    }
    // The type of the running scene's first child picks the branch. The result is null on any
    // other scene, and also when the conclusion's hand is still missing after 300 frames; `follow`
    // turns both into false.
    kk::Ref<kk::Sprite> hand() const {
        if (auto b = running<Board>())
            return b->hand;
        if (auto a = running<Assembly>())
            return a->hand;
        if (auto c = running<Phase2_Burger_View2>()) {
            // Made when the conclusion first has nothing to show.
            for (int k = 0; k < 300 && !c->hand; ++k) frames(1);
            return c->hand;
        }
        return nullptr;
    }
    // Does what the hand shows, the finger `off` beside where it points. False when no hand
    // shows within `within` seconds.
    bool follow(kk::Vec2 off = {0, 0}, float within = 5) {
        auto h = hand();
        if (!h)
            return false;
        // `readHand` runs the game while it watches, through one whole sweep if the hand moves, so
        // the gesture below starts after the hint has been seen to its end.
        const HandHint hint = readHand(h, within);
        if (!hint.shown)
            return false;
        longestWait = std::max(longestWait, hint.waited);
        // Both ends of a drag shift by the same `off`, which keeps its length and direction: with
        // (15, -10) the whole path lies 15 to the right and 10 lower. The last argument splits it
        // into 12 moves.
        if (hint.sweep)
            drag(hint.from.x + off.x, hint.from.y + off.y, hint.to.x + off.x, hint.to.y + off.y,
                 12);
        else
            tap(hint.from.x + off.x, hint.from.y + off.y);
        return true;
    }
    // A failed ASSERT leaves this helper and not the test that called it, so the failure is
    // recorded and the caller goes on.
    void followTimes(int n) {
        for (int k = 0; k < n; ++k) ASSERT_TRUE(follow()) << "no hand before step " << k + 1;
    }

    // The longest wait for a hand in seconds, raised by `follow` and set back to 0 by the test
    // that reads it.
    float longestWait = 0;
};

// Board: the onion, the knife, five taps, each of the last four after a short drag that
// brings the knife from where it chopped to the line; the tomato the same; next (23).
// Assembly: nine drags and next (10). The conclusion's next (1). Every gesture does its
// step, and the hand is never away 5 s.
TEST_F(ChildTest, FollowingTheHandFinishesTheBurger) {
    const kk::Vec2 offsets[] = {{0, 0}, {15, -10}, {-12, 14}, {0, -18}, {18, 18}, {-18, -6}};
    for (const kk::Size& size : kSizes) {
        for (const kk::Vec2& off : offsets) {
            SCOPED_TRACE(sizeName(size) + " finger off by (" + std::to_string(off.x) + ", " +
                         std::to_string(off.y) + ")");
            startAt(size, "Phase2_Burger_View");
            longestWait = 0;
            int gestures = 0;
            while (runningName() != "Level_Screen" && gestures < 40) {
                const std::string scene = runningName();
                ASSERT_TRUE(follow(off)) << "no hand on " << scene << " after " << gestures;
                ++gestures;
                frames(2);
                if (director().isChangingScene())
                    seconds(1.1f);
            }
            EXPECT_EQ(runningName(), "Level_Screen");
            EXPECT_EQ(lockscene, 3);
            EXPECT_EQ(gestures, 34) << "a gesture the hand showed did nothing";
            EXPECT_LT(longestWait, 5);
        }
    }
}

// One table line for either scene. Both functions are handed the scene because it is built anew
// for each row and size; `then` is read straight after `gesture`, so any time the result needs
// must pass inside `gesture`.
template <class Scene>
struct Row {
    const char* name;
    int stage;  // steps done by following the hand first
    std::function<void(Scene&)> gesture;
    std::function<bool(Scene&)> then;
};

TEST_F(ChildTest, BoardGesturesBesideTheHand) {
    using R = Row<Board>;
    const R rows[] = {
        {"the left onion in the bowl", 0, [this](Board&) { down(414, 710); },
         [](Board& b) { return b.onion_carried; }},
        {"the onion let go over the board's far corner", 0,
         [this](Board&) { drag(414, 710, 300, 160); },
         [](Board& b) { return b.onion_taken && b.onion_on_board->opacity() == 255; }},
        {"the onion let go where the hand stops, before it turns to the board", 0,
         [this](Board&) { drag(440, 698, 486, 489); }, [](Board& b) { return b.onion_taken; }},
        {"the onion let go off the board: the hand at once", 0,
         [this](Board&) { drag(454, 710, 850, 600); },
         [](Board& b) { return !b.onion_taken && b.hand->position().x > 0; }},
        {"the knife let go just short of the line stays on it", 1,
         [this](Board&) { drag(110, 251, 530, 265); },
         [](Board& b) { return b.knife.knife_on_line && b.knife.knife_held; }},
        {"the knife let go over the onion's left end", 1,
         [this](Board&) { drag(110, 251, 420, 240); },
         [](Board& b) { return b.knife.knife_on_line; }},
        {"the knife lifted halfway glides home, and the hand comes with it", 1,
         [this](Board&) {
             drag(110, 251, 300, 250);
             seconds(0.4f);
         },
         [](Board& b) { return !b.knife.knife_held && b.hand->position().x > 0; }},
        {"a tap on the guide line where the hint ends", 2, [this](Board&) { tap(600, 271); },
         [](Board& b) { return b.onion_cut_count == 1; }},
        {"the onion bowl's margin does not reach over the tomato bowl's rim", 0,
         [this](Board&) { drag(515, 700, 550, 300); },
         [](Board& b) { return !b.onion_carried && !b.onion_taken; }},
        {"a plain tap on the knife after a cut sends it back to rest", 3,
         [this](Board& b) {
             seconds(1.05f);
             const kk::Vec2 k = design(b.knife_in_hand->position());
             tap(k.x + 30, k.y - 60);
         },
         [](Board& b) { return b.onion_cut_count == 1 && !b.knife.knife_held; }},
        {"after a cut, a short drag on the knife brings it to the line, and a tap cuts", 3,
         [this](Board& b) {
             seconds(1.05f);
             const kk::Vec2 k = design(b.knife_in_hand->position());
             drag(k.x, k.y - 60, k.x - 20, k.y - 60, 4);
             tap(k.x - 20, k.y - 60);
         },
         [](Board& b) { return b.onion_cut_count == 2; }},
        {"the right tomato in the bowl", 11,
         [this](Board&) {
             seconds(2.5f);
             down(625, 712);
         },
         [](Board& b) { return b.tomato_carried; }},
        {"the lower part of the tomato's picture box", 11,
         [this](Board&) {
             seconds(2.5f);
             down(553, 565);
         },
         [](Board& b) { return b.tomato_carried; }},
        {"a tap on the resting knife between the vegetables: the hand is back within 5 s", 11,
         [this](Board&) {
             seconds(2.5f);
             tap(110, 251);
         },
         [](Board& b) { return b.hand->position().x < 0; }},
    };
    for (const kk::Size& size : kSizes) {
        for (const R& row : rows) {
            SCOPED_TRACE(sizeName(size) + ": " + row.name);
            startAt(size, "Phase2_Burger_View");
            followTimes(row.stage);
            seconds(0.2f);
            auto board = running<Board>();
            ASSERT_TRUE(board);
            row.gesture(*board);
            EXPECT_TRUE(row.then(*board));
            // Whatever happened, the hand shows what comes next within 5 s.
            up(1, 1);
            EXPECT_TRUE(readHand(board->hand, 5).shown);
        }
    }
}

TEST_F(ChildTest, AssemblyGesturesBesideTheHand) {
    using R = Row<Assembly>;
    // A stage is the number of items already placed, in the order of `kGestures`: at 4 the bun,
    // knife, top half and patty are done and the onion is next.
    const R rows[] = {
        {"the bun let go at the serving plate's rim", 0,
         [this](Assembly&) { drag(149, 185, 340, 180); },
         [](Assembly& a) { return a.bun_on_plate; }},
        {"the knife let go over the bun before the left line", 1,
         [this](Assembly&) { drag(915, 315, 600, 300); }, [](Assembly& a) { return a.bun_sliced; }},
        {"the knife taken at its blade's far end", 1, [this](Assembly&) { down(1010, 300); },
         [](Assembly& a) { return a.knife_dragged; }},
        {"the top half taken at its left edge, inside the landed bun's old box", 2,
         [this](Assembly&) { down(424, 290); }, [](Assembly& a) { return a.top_half_dragged; }},
        {"the top half let go on the lower plate, missing the upper one", 2,
         [this](Assembly&) {
             // Single moves instead of a drag keep the finger low, along y 150, rather than on the
             // straight way to the hinted (145, 184). The drop at (200, 150) is 55 to the right of
             // that point and 34 below it.
             down(535, 290);
             move(600, 150);
             move(400, 150);
             move(200, 150);
             up(200, 150);
         },
         [](Assembly& a) { return a.top_set_aside; }},
        {"the patty taken beside its picture", 3, [this](Assembly&) { down(222, 380); },
         [](Assembly& a) { return a.patty_dragged; }},
        {"the patty let go in the middle of the burger", 3,
         [this](Assembly&) { drag(149, 380, 522, 270); },
         [](Assembly& a) { return a.patty_on_burger; }},
        {"the onion let go at the plate's right rim", 4,
         [this](Assembly&) { drag(240, 707, 700, 200); },
         [](Assembly& a) { return a.onion_on_burger; }},
        {"the cheese let go off the plate goes home", 7,
         [this](Assembly&) { drag(768, 707, 900, 500); },
         [](Assembly& a) { return !a.cheese_dragged && a.cheese_piece->opacity() == 0; }},
        {"the top let go on the burger's edge", 8, [this](Assembly&) { drag(149, 189, 360, 360); },
         [](Assembly& a) { return a.burger_finished; }},
        {"the knife tapped once the bun is sliced: the hand is back within 5 s", 2,
         [this](Assembly&) { tap(915, 315); },
         [](Assembly& a) { return a.hand->position().x < 0; }},
    };
    for (const kk::Size& size : kSizes) {
        for (const R& row : rows) {
            SCOPED_TRACE(sizeName(size) + ": " + row.name);
            startAt(size, "Phase2_Burger_View1");
            followTimes(row.stage);
            seconds(0.2f);
            auto assembly = running<Assembly>();
            ASSERT_TRUE(assembly);
            row.gesture(*assembly);
            EXPECT_TRUE(row.then(*assembly));
            // Rows that end in `down` still have a finger on the scene; it is lifted in the
            // corner, away from the plates, before the wait for the hand begins.
            up(1, 1);
            EXPECT_TRUE(readHand(assembly->hand, 5).shown);
        }
    }
}

}  // namespace
}  // namespace burger_test

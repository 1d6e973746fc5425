// The three eggs: cracked on the rim, carried over the bowl, tapped open, one at a time.
#include <cmath>
#include <string>

#include "tests/dishes/softy/softy_fixture.h"

namespace softy_test {
namespace {

// One batter is played through its whole egg stage as a table: each row makes one gesture and then
// compares the batter's flags and one egg with the row. Rows build on each other, so reordering or
// removing one changes the starting state of those after it. A second test starts a fresh batter
// and follows the opening animation of a single egg over time. NAN marks a place that is not
// checked, since no real coordinate can equal it.
constexpr float kNone = NAN;

// One gesture of a child's finger, in design points.
struct Gesture {
    // Tap and Up use only the first point, Drag and DownMove go from the first point to the
    // second, and Wait takes its seconds from x0. DownMove leaves the finger down, so an Up row
    // has to follow it.
    enum Kind { Tap, Drag, DownMove, Up, Wait } kind;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The state after each gesture, rows played in order on one batter.
struct Row {
    const char* what;
    Gesture gesture;
    // Counted from 1 and not always equal to index: while egg 1 opens, a row looks at egg 2 with
    // index still 1, and the last row looks at egg 3 with index 0. Numbers follow the order of
    // picking, so the table picks the egg at (184, 403) first to make it egg 1.
    int egg;  // the egg whose flags, picture and place are checked
    int index;
    // cracked and placed belong to the row's egg; picked, crackedPicked and pouring are single
    // flags for the whole batter, so they can be true while the egg looked at is still whole.
    bool picked, crackedPicked, cracked, placed, pouring;
    const char* picture;
    float x, y;  // where that egg is (kNone: not checked)
};

// clang-format off
const Row kRows[] = {
    {"a tap on the counter beside the eggs", {Gesture::Tap, 60, 250}, 2, 1, false, false, false,
     false, false, "egg_1.png", 130, 343},
    {"egg 1 dragged short of the rim, let go", {Gesture::Drag, 184, 403, 250, 520}, 1, 1, false,
     false, false, false, false, "egg_1.png", 184, 403},
    {"egg 1 knocked on the rim jumps home cracked", {Gesture::Drag, 184, 403, 300, 330}, 1, 1,
     true, false, true, false, false, "phase3_egg.png", 184, 403},
    {"the cracked egg let go short of the spot stays", {Gesture::Drag, 184, 403, 300, 450}, 1, 1,
     true, true, true, false, false, "phase3_egg.png", 300, 450},
    {"carried on from there, it snaps onto the spot", {Gesture::Drag, 300, 450, 470, 500}, 1, 1,
     true, true, true, true, false, "phase3_egg.png", 478, 511},
    {"a tap on it opens it", {Gesture::Tap, 478, 511}, 1, 1, true, true, true, true, true,
     "phase3_egg.png", 478, 511},
    {"egg 2 is ignored while egg 1 opens", {Gesture::Tap, 130, 343}, 2, 1, true, true, false,
     false, true, "egg_1.png", 130, 343},
    {"after 1.5 s egg 2 is current", {Gesture::Wait, 1.6f}, 2, 2, true, true, false, false, false,
     "egg_1.png", 130, 343},
    {"the flags still set, any move drags egg 2", {Gesture::DownMove, 700, 150, 250, 520}, 2, 2,
     true, true, false, false, false, "egg_1.png", 250, 520},
    {"let go, it goes home and the flags clear", {Gesture::Up, 250, 520}, 2, 2, false, false,
     false, false, false, "egg_1.png", 130, 343},
    {"egg 2 cracked", {Gesture::Drag, 130, 343, 300, 330}, 2, 2, true, false, true, false, false,
     "phase3_egg.png", 130, 343},
    {"egg 2 carried to the spot", {Gesture::Drag, 130, 343, 478, 511}, 2, 2, true, true, true,
     true, false, "phase3_egg.png", 478, 511},
    {"egg 2 opened", {Gesture::Tap, 478, 511}, 2, 2, true, true, true, true, true,
     "phase3_egg.png", kNone, kNone},
    {"egg 3 current", {Gesture::Wait, 1.6f}, 3, 3, true, true, false, false, false, "egg_1.png",
     kNone, kNone},
    {"egg 3 cracked", {Gesture::Drag, 91, 393, 300, 330}, 3, 3, true, false, true, false, false,
     "phase3_egg.png", 91, 393},
    {"egg 3 carried to the spot", {Gesture::Drag, 91, 393, 478, 511}, 3, 3, true, true, true, true,
     false, "phase3_egg.png", 478, 511},
    {"egg 3 opened", {Gesture::Tap, 478, 511}, 3, 3, true, true, true, true, true,
     "phase3_egg.png", kNone, kNone},
    {"all in: the eggs leave, the flags clear", {Gesture::Wait, 1.6f}, 3, 0, false, false, true,
     true, false, "phase3_egg.png", kNone, kNone},
};
// clang-format on

TEST_F(BatterTest, EggStatesStepByStep) {
    reach(3);
    ASSERT_TRUE(batter->eggs_ready);
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.what);
        const Gesture& g = r.gesture;
        switch (g.kind) {
            case Gesture::Tap: tap(g.x0, g.y0); break;
            case Gesture::Drag: drag(g.x0, g.y0, g.x1, g.y1); break;
            // The place is compared while the finger is still down, because letting go sends the
            // whole egg home: (250, 520) here, (130, 343) after the Up row. The touch starts at
            // (700, 150), far from egg 2, and still drags it because the flags from egg 1 are set.
            case Gesture::DownMove:
                down(g.x0, g.y0);
                move(g.x1, g.y1);
                break;
            case Gesture::Up: up(g.x0, g.y0); break;
            case Gesture::Wait: seconds(g.x0); break;
        }
        const View3& v = *batter;
        EXPECT_EQ(v.egg_index, r.index);
        EXPECT_EQ(v.egg_picked, r.picked);
        EXPECT_EQ(v.cracked_egg_picked, r.crackedPicked);
        EXPECT_EQ(v.egg_cracked[r.egg], r.cracked);
        EXPECT_EQ(v.egg_placed[r.egg], r.placed);
        EXPECT_EQ(v.egg_pouring, r.pouring);
        EXPECT_EQ(v.eggs[r.egg]->picture(), r.picture);
        // Testing y alone is enough, as the rows that skip the place set both coordinates to
        // kNone.
        if (!std::isnan(r.y)) {
            EXPECT_TRUE(near(v.eggs[r.egg]->position(), pt(r.x, r.y)));
        }
    }
    // The vanilla is next; the eggs and the last shells are gone, three yolks stay.
    const View3& v = *batter;
    EXPECT_TRUE(v.vanila_ready);
    EXPECT_TRUE(near(hand().position(), pt(978, 335)));
    EXPECT_FLOAT_EQ(hand().rotation(), 180);
    // The parked place is a raw position, not passed through pt like the design points.
    for (int e = 1; e <= 3; ++e) EXPECT_TRUE(near(v.eggs[e]->position(), {-1000, -1000}));
    EXPECT_TRUE(near(v.shell_half1->position(), {-1000, -1000}));
    EXPECT_TRUE(near(v.shell_half2->position(), {-1000, -1000}));
    int yolks = 0;
    // The yolk member names only the newest yolk, so the earlier ones are found by their picture
    // among the children.
    for (const auto& child : v.children())
        if (auto* s = dynamic_cast<kk::Sprite*>(child.get()); s && s->picture() == "phase4egg.png")
            ++yolks;
    EXPECT_EQ(yolks, 3);
    EXPECT_TRUE(near(v.yolk->position(), pt(466, 348)));
}

// Opening an egg: it tips, its shell splits and fades, its yolk slides into the bowl.
TEST_F(BatterTest, AnOpeningEggTipsSplitsAndDropsItsYolk) {
    reach(3);
    // The knock on the rim sends the cracked egg home, which is why the next drag starts from the
    // same point.
    drag(184, 403, 300, 330);
    drag(184, 403, 478, 511);
    // Counted after both drags, so that only a sound started by the tap makes the difference.
    const int breaks = effects("Egg brack.mp3");
    tap(478, 511);
    EXPECT_EQ(effects("Egg brack.mp3"), breaks + 1);
    ASSERT_TRUE(batter->shell_half1 && batter->shell_half2 && batter->yolk);
    EXPECT_EQ(batter->eggs[1]->opacity(), 0);
    EXPECT_EQ(batter->yolk->localZOrder(), 200);
    // At 1.2 s the tipping and splitting are done but the shells are still opaque; the next 0.4 s
    // covers the fade and the move to egg 2.
    seconds(1.2f);
    EXPECT_FLOAT_EQ(batter->eggs[1]->rotation(), 90);
    EXPECT_FLOAT_EQ(batter->shell_half1->rotation(), -30);
    EXPECT_FLOAT_EQ(batter->shell_half2->rotation(), 30);
    EXPECT_EQ(batter->shell_half1->opacity(), 255);
    seconds(0.4f);
    EXPECT_EQ(batter->shell_half1->opacity(), 0);
    EXPECT_EQ(batter->shell_half2->opacity(), 0);
    EXPECT_TRUE(near(batter->yolk->position(), pt(518, 281)));
    EXPECT_EQ(batter->egg_index, 2);
}

}  // namespace
}  // namespace softy_test

// The three eggs between the flour and the sugar: cracked on the rim, carried over the
// bowl, tapped open, one at a time.
#include <cmath>
#include <string>

#include "tests/dishes/cake/cake_fixture.h"

namespace cake_test {
namespace {

constexpr float kNone = NAN;

// One gesture of a child's finger, in design points.
struct Gesture {
    enum Kind { Tap, Drag, DownMove, Up, Wait } kind;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The state after each gesture, rows played in order on one batter.
struct Row {
    const char* what;
    Gesture gesture;
    int egg;  // the egg whose flags, picture and place are checked
    int index;
    bool picked, crackedPicked, cracked, placed, pouring;
    const char* picture;
    float x, y;  // where that egg is (kNone: not checked)
};

// clang-format off
const Row kRows[] = {
    {"a tap on the counter beside the eggs", {Gesture::Tap, 60, 250}, 2, 1, false, false, false,
     false, false, "egg_1.png", 130, 343},
    {"a whole egg over the spot does not stay", {Gesture::Drag, 184, 403, 409, 459}, 1, 1, false,
     false, false, false, false, "egg_1.png", 184, 403},
    {"touched again, the cracked egg is caught by the spot",
     {Gesture::DownMove, 184, 403, 409, 459}, 1, 1, true, true, true, true, false,
     "phase3_egg.png", 409, 459},
};
// clang-format on

// The full round of one batter's eggs, from the flour's finish to the sugar.
// clang-format off
const Row kRound[] = {
    {"egg 1 dragged short of the rim, let go", {Gesture::Drag, 184, 403, 250, 520}, 1, 1, false,
     false, false, false, false, "egg_1.png", 184, 403},
    {"egg 1 cracked", {Gesture::Drag, 184, 403, 300, 330}, 1, 1, true, false, true, false, false,
     "phase3_egg.png", 184, 403},
    {"the cracked egg let go short of the spot stays", {Gesture::Drag, 184, 403, 250, 560}, 1, 1,
     true, true, true, false, false, "phase3_egg.png", 250, 560},
    {"carried on from there, it snaps onto the spot", {Gesture::Drag, 250, 560, 400, 470}, 1, 1,
     true, true, true, true, false, "phase3_egg.png", 409, 459},
    {"a tap on it opens it", {Gesture::Tap, 409, 459}, 1, 1, true, true, true, true, true,
     "phase3_egg.png", 409, 459},
    {"egg 2 is ignored while egg 1 opens", {Gesture::Tap, 130, 343}, 2, 1, true, true, false,
     false, true, "egg_1.png", 130, 343},
    {"after 1.5 s egg 2 is current", {Gesture::Wait, 1.6f}, 2, 2, true, true, false, false, false,
     "egg_1.png", 130, 343},
    {"the flags still set, any move drags egg 2", {Gesture::DownMove, 700, 150, 250, 560}, 2, 2,
     true, true, false, false, false, "egg_1.png", 250, 560},
    {"let go, it goes home and the flags clear", {Gesture::Up, 250, 560}, 2, 2, false, false,
     false, false, false, "egg_1.png", 130, 343},
    {"egg 2 cracked", {Gesture::Drag, 130, 343, 300, 330}, 2, 2, true, false, true, false, false,
     "phase3_egg.png", 130, 343},
    {"egg 2 carried to the spot", {Gesture::Drag, 130, 343, 409, 459}, 2, 2, true, true, true,
     true, false, "phase3_egg.png", 409, 459},
    {"egg 2 opened", {Gesture::Tap, 409, 459}, 2, 2, true, true, true, true, true,
     "phase3_egg.png", kNone, kNone},
    {"egg 3 current", {Gesture::Wait, 1.6f}, 3, 3, true, true, false, false, false, "egg_1.png",
     kNone, kNone},
    {"egg 3 cracked", {Gesture::Drag, 91, 393, 300, 330}, 3, 3, true, false, true, false, false,
     "phase3_egg.png", 91, 393},
    {"egg 3 carried to the spot", {Gesture::Drag, 91, 393, 409, 459}, 3, 3, true, true, true, true,
     false, "phase3_egg.png", 409, 459},
    {"egg 3 opened", {Gesture::Tap, 409, 459}, 3, 3, true, true, true, true, true,
     "phase3_egg.png", kNone, kNone},
    {"all in: the eggs leave, the flags clear", {Gesture::Wait, 1.6f}, 3, 0, false, false, true,
     true, false, "phase3_egg.png", kNone, kNone},
};
// clang-format on

class CakeEggsTest : public CakeBatterTest {
protected:
    void play(const Row& r) {
        SCOPED_TRACE(r.what);
        const Gesture& g = r.gesture;
        switch (g.kind) {
            case Gesture::Tap: tap(g.x0, g.y0); break;
            case Gesture::Drag: drag(g.x0, g.y0, g.x1, g.y1); break;
            case Gesture::DownMove:
                down(g.x0, g.y0);
                move(g.x1, g.y1);
                break;
            case Gesture::Up: up(g.x0, g.y0); break;
            case Gesture::Wait: seconds(g.x0); break;
        }
        const View1& v = *batter;
        EXPECT_EQ(v.egg_index, r.index);
        EXPECT_EQ(v.egg_picked, r.picked);
        EXPECT_EQ(v.cracked_egg_picked, r.crackedPicked);
        EXPECT_EQ(v.egg_cracked[r.egg], r.cracked);
        EXPECT_EQ(v.egg_placed[r.egg], r.placed);
        EXPECT_EQ(v.egg_pouring, r.pouring);
        EXPECT_EQ(v.eggs[r.egg]->picture(), r.picture);
        if (!std::isnan(r.y)) {
            EXPECT_TRUE(near(v.eggs[r.egg]->position(), pt(r.x, r.y)));
        }
    }
};

TEST_F(CakeEggsTest, NothingBeforeTheFlourHasFinished) {
    play(kRows[0]);
    drag(184, 403, 300, 330);
    EXPECT_FALSE(batter->egg_picked);
    EXPECT_FALSE(batter->egg_cracked[1]);
    EXPECT_EQ(effects(), 0);
}

TEST_F(CakeEggsTest, OnlyTheRimCracksAWholeEggAndOnlyTheSpotCatchesACrackedOne) {
    reach(1);
    play(kRows[0]);
    play(kRows[1]);
    // Knocked on the rim and carried on to the spot in the same touch: it cracks, jumps
    // home and stays there, since only a new touch carries a cracked egg.
    down(184, 403);
    move(300, 330);
    move(409, 459);
    up(409, 459);
    EXPECT_TRUE(batter->egg_cracked[1]);
    EXPECT_FALSE(batter->egg_placed[1]);
    EXPECT_TRUE(near(batter->eggs[1]->position(), pt(184, 403)));
    play(kRows[2]);
}

TEST_F(CakeEggsTest, EggStatesStepByStep) {
    reach(1);
    ASSERT_TRUE(batter->eggs_ready);
    for (const Row& r : kRound) play(r);
    // The sugar is next; the eggs and the last shells are gone, three contents stay.
    const View1& v = *batter;
    EXPECT_TRUE(v.suger_ready);
    EXPECT_TRUE(near(hand().position(), pt(742, 491)));
    EXPECT_FLOAT_EQ(hand().rotation(), 180);
    for (int e = 1; e <= 3; ++e) EXPECT_TRUE(near(v.eggs[e]->position(), {-1000, -1000}));
    EXPECT_TRUE(near(v.shell_half1->position(), {-1000, -1000}));
    EXPECT_TRUE(near(v.shell_half2->position(), {-1000, -1000}));
    EXPECT_EQ(countPictures(v, "phase4egg.png"), 3);
    EXPECT_TRUE(near(v.yolk->position(), pt(460, 356)));
    // From now on a touch on an egg's home is not an egg touch at all.
    tap(184, 403);
    EXPECT_FALSE(v.egg_picked);
}

// The bowl's rim as drawn: its front lip runs along the crack line, its sides and its back
// lie within an egg's reach of it. Each egg, dragged from home to any of these points,
// cracks there, on either screen.
TEST_F(CakeEggsTest, AnEggKnockedAnywhereOnTheRimCracks) {
    const Place rim[] = {{424, 303}, {424, 353}, {262, 328}, {586, 328}, {300, 312}, {548, 344}};
    for (const kk::Size size : {kk::Size(1024, 768), kk::Size(1280, 720)}) {
        for (const Place& p : rim) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + " at " +
                         std::to_string(static_cast<int>(p.x)) + ", " +
                         std::to_string(static_cast<int>(p.y)));
            backend = kk::HeadlessBackend(size);
            freshBatter();
            reach(1);
            for (int e = 1; e <= 3; ++e) {
                drag(kEggHomes[e].x, kEggHomes[e].y, p.x, p.y);
                EXPECT_TRUE(batter->egg_cracked[e]) << "egg " << e;
                drag(kEggHomes[e].x, kEggHomes[e].y, kEggSpot.x, kEggSpot.y);
                tap(kEggSpot.x, kEggSpot.y);
                seconds(1.6f);
            }
        }
    }
}

// Opening an egg: its shell splits and fades, its content slides into the bowl.
TEST_F(CakeEggsTest, AnOpeningEggSplitsAndDropsItsContent) {
    reach(1);
    drag(184, 403, 300, 330);
    drag(184, 403, 409, 459);
    const int breaks = effects("Egg brack.mp3");
    tap(409, 459);
    EXPECT_EQ(effects("Egg brack.mp3"), breaks + 1);
    ASSERT_TRUE(batter->shell_half1 && batter->shell_half2 && batter->yolk);
    EXPECT_TRUE(near(batter->shell_half1->position(), pt(461, 515)));
    EXPECT_TRUE(near(batter->shell_half2->position(), pt(467, 516)));
    EXPECT_EQ(batter->eggs[1]->opacity(), 0);
    EXPECT_EQ(batter->yolk->localZOrder(), 200);
    seconds(1.2f);
    EXPECT_FLOAT_EQ(batter->eggs[1]->rotation(), 0);  // the cake's egg does not tip
    EXPECT_FLOAT_EQ(batter->shell_half1->rotation(), -30);
    EXPECT_FLOAT_EQ(batter->shell_half2->rotation(), 30);
    // Nothing can be picked while it opens.
    tap(130, 343);
    tap(kSugarHome.x, kSugarHome.y);
    EXPECT_FALSE(batter->suger_picked);
    seconds(0.4f);
    EXPECT_EQ(batter->shell_half1->opacity(), 0);
    EXPECT_TRUE(near(batter->yolk->position(), pt(423, 328)));
    EXPECT_EQ(batter->egg_index, 2);
}

}  // namespace
}  // namespace cake_test

// The three eggs of each batter that has them: cracked on the rim, carried over the bowl,
// tapped open, one at a time; nothing before the ingredient before them has finished.
#include "dishes/common/batter_eggs.h"

#include <cmath>
#include <string>
#include <vector>

#include "dishes/cake/Phase3_Cacke_View1.h"
#include "dishes/softy/Phase_4_Softy_Cup_View3.h"
#include "tests/support/game_fixture.h"

namespace {

using game_test::near;

struct Place {
    float x, y;
};
constexpr Place kEggHomes[4] = {{0, 0}, {184, 403}, {130, 343}, {91, 393}};
constexpr Place kRim{300, 330}, kCounter{60, 250};

// An ingredient poured: dragged from home to the bowl, then its pour waited out.
struct Pour {
    Place from, to;
    float wait;
};

template <class View, bool View::*Ready>
bool ready(const kk::Node& scene) {
    return static_cast<const View&>(scene).*Ready;
}
template <class View>
kk::Sprite* kitchenHand(kk::Node& scene) {
    return static_cast<View&>(scene).hub->panel_hand.get();
}

// Where one batter puts its eggs and what follows them.
struct EggsCase {
    const char* name;
    const char* screen;
    std::vector<Pour> before;  // what goes in before the eggs
    Place spot;                // where a cracked egg is held over the bowl
    Place shortOfSpot;         // a cracked egg let go here stays
    Place ontoSpot;            // carried on from there to here, it snaps onto the spot
    Place dragAway;            // where egg 2 is dragged while the flags are still set
    Place leftShell, rightShell;
    Place firstContent;  // where the first egg's content ends in the bowl
    Place lastContent;   // and the third's
    Place handAfter;     // the hand after the third egg, turned to 180
    bool tips;           // an opened egg turns over
    bool (*nextReady)(const kk::Node&);
    kk::Sprite* (*hand)(kk::Node&);
};

const EggsCase kCases[] = {
    {"softy",
     "Phase_4_Softy_Cup_View3",
     {{{722, 425}, {563, 539}, 2.6f},
      {{807, 354}, {625, 489}, 2.6f},
      {{907, 316}, {602, 457}, 2.6f}},
     {478, 511},
     {300, 450},
     {470, 500},
     {250, 520},
     {471, 515},
     {476, 516},
     {518, 281},
     {466, 348},
     {978, 335},
     true,
     &ready<Phase_4_Softy_Cup_View3, &Phase_4_Softy_Cup_View3::vanila_ready>,
     &kitchenHand<Phase_4_Softy_Cup_View3>},
    {"cake",
     "Phase3_Cacke_View1",
     {{{650, 435}, {457, 516}, 3.6f}},
     {409, 459},
     {250, 560},
     {400, 470},
     {250, 560},
     {461, 515},
     {467, 516},
     {423, 328},
     {460, 356},
     {742, 491},
     false,
     &ready<Phase3_Cacke_View1, &Phase3_Cacke_View1::suger_ready>,
     &kitchenHand<Phase3_Cacke_View1>},
};

// One gesture of a child's finger, in design points.
struct Gesture {
    enum Kind { Tap, Drag, DownMove, Up, Wait } kind;
    Place from{}, to{};
    float seconds = 0;
};
Gesture tapAt(Place p) {
    return {Gesture::Tap, p};
}
Gesture dragFrom(Place from, Place to) {
    return {Gesture::Drag, from, to};
}
Gesture wait(float s) {
    return {Gesture::Wait, {}, {}, s};
}

// The egg flags a row expects set; the others are expected clear.
enum Flag {
    None = 0,
    Picked = 1,
    CrackedPicked = 2,
    Cracked = 4,
    Placed = 8,
    Pouring = 16,
};
constexpr int kCarried = Picked | CrackedPicked | Cracked | Placed;

// The state after a gesture: the egg whose flags, picture and place are checked.
struct Row {
    const char* what;
    Gesture gesture;
    int egg;
    int index;
    int flags;
    const char* picture;
    bool placeChecked;
    Place at;
};

constexpr const char* kWhole = "egg_1.png";
constexpr const char* kOpen = "phase3_egg.png";

// The full round of a batter's eggs, from the ingredient before them to the next one.
std::vector<Row> round(const EggsCase& c) {
    const Place* home = kEggHomes;
    const Place spot = c.spot;
    return {
        {"a tap on the counter beside the eggs", tapAt(kCounter), 2, 1, None, kWhole, true,
         home[2]},
        {"egg 1 dragged short of the rim, let go", dragFrom(home[1], {250, 520}), 1, 1, None,
         kWhole, true, home[1]},
        {"egg 1 knocked on the rim jumps home cracked", dragFrom(home[1], kRim), 1, 1,
         Picked | Cracked, kOpen, true, home[1]},
        {"the cracked egg let go short of the spot stays", dragFrom(home[1], c.shortOfSpot), 1, 1,
         Picked | CrackedPicked | Cracked, kOpen, true, c.shortOfSpot},
        {"carried on from there, it snaps onto the spot", dragFrom(c.shortOfSpot, c.ontoSpot), 1, 1,
         kCarried, kOpen, true, spot},
        {"a tap on it opens it", tapAt(spot), 1, 1, kCarried | Pouring, kOpen, true, spot},
        {"egg 2 is ignored while egg 1 opens", tapAt(home[2]), 2, 1,
         Picked | CrackedPicked | Pouring, kWhole, true, home[2]},
        {"after 1.5 s egg 2 is current", wait(1.6f), 2, 2, Picked | CrackedPicked, kWhole, true,
         home[2]},
        {"the flags still set, any move drags egg 2",
         {Gesture::DownMove, {700, 150}, c.dragAway},
         2,
         2,
         Picked | CrackedPicked,
         kWhole,
         true,
         c.dragAway},
        {"let go, it goes home and the flags clear",
         {Gesture::Up, c.dragAway},
         2,
         2,
         None,
         kWhole,
         true,
         home[2]},
        {"egg 2 cracked", dragFrom(home[2], kRim), 2, 2, Picked | Cracked, kOpen, true, home[2]},
        {"egg 2 carried to the spot", dragFrom(home[2], spot), 2, 2, kCarried, kOpen, true, spot},
        {"egg 2 opened", tapAt(spot), 2, 2, kCarried | Pouring, kOpen, false, {}},
        {"egg 3 current", wait(1.6f), 3, 3, Picked | CrackedPicked, kWhole, false, {}},
        {"egg 3 cracked", dragFrom(home[3], kRim), 3, 3, Picked | Cracked, kOpen, true, home[3]},
        {"egg 3 carried to the spot", dragFrom(home[3], spot), 3, 3, kCarried, kOpen, true, spot},
        {"egg 3 opened", tapAt(spot), 3, 3, kCarried | Pouring, kOpen, false, {}},
        {"all in: the eggs leave, the flags clear",
         wait(1.6f),
         3,
         0,
         Cracked | Placed,
         kOpen,
         false,
         {}},
    };
}

class BatterEggsTest : public game_test::GameTest, public ::testing::WithParamInterface<EggsCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start(GetParam().screen);
        scene = director().runningScene()->children().front();
        eggs = dynamic_cast<BatterEggs*>(scene.get());
        ASSERT_TRUE(eggs);
    }
    // Everything before the eggs in.
    void reachTheEggs() {
        for (const Pour& p : GetParam().before) {
            drag(p.from.x, p.from.y, p.to.x, p.to.y);
            seconds(p.wait);
        }
    }
    void play(const Row& r) {
        SCOPED_TRACE(r.what);
        const Gesture& g = r.gesture;
        switch (g.kind) {
            case Gesture::Tap: tap(g.from.x, g.from.y); break;
            case Gesture::Drag: drag(g.from.x, g.from.y, g.to.x, g.to.y); break;
            case Gesture::DownMove:
                down(g.from.x, g.from.y);
                move(g.to.x, g.to.y);
                break;
            case Gesture::Up: up(g.from.x, g.from.y); break;
            case Gesture::Wait: seconds(g.seconds); break;
        }
        const BatterEggs& v = *eggs;
        EXPECT_EQ(v.egg_index, r.index);
        EXPECT_EQ(v.egg_picked, (r.flags & Picked) != 0);
        EXPECT_EQ(v.cracked_egg_picked, (r.flags & CrackedPicked) != 0);
        EXPECT_EQ(v.egg_cracked[r.egg], (r.flags & Cracked) != 0);
        EXPECT_EQ(v.egg_placed[r.egg], (r.flags & Placed) != 0);
        EXPECT_EQ(v.egg_pouring, (r.flags & Pouring) != 0);
        EXPECT_EQ(v.eggs[r.egg]->picture(), r.picture);
        if (r.placeChecked) {
            EXPECT_TRUE(near(v.eggs[r.egg]->position(), pt(r.at.x, r.at.y)));
        }
    }
    int sprites(const std::string& picture) const {
        int n = 0;
        for (const auto& c : scene->children())
            if (auto* s = dynamic_cast<kk::Sprite*>(c.get()); s && s->picture() == picture)
                ++n;
        return n;
    }

    kk::Ref<kk::Node> scene;
    BatterEggs* eggs = nullptr;
};

TEST_P(BatterEggsTest, NothingBeforeTheIngredientBeforeThemHasFinished) {
    play(round(GetParam())[0]);
    drag(kEggHomes[1].x, kEggHomes[1].y, kRim.x, kRim.y);
    EXPECT_FALSE(eggs->egg_picked);
    EXPECT_FALSE(eggs->egg_cracked[1]);
    EXPECT_EQ(effects(), 0);
}

TEST_P(BatterEggsTest, EggStatesStepByStep) {
    const EggsCase& c = GetParam();
    reachTheEggs();
    for (const Row& r : round(c)) play(r);
    // The next ingredient is open; the eggs and the last shells are gone, three contents
    // stay.
    const BatterEggs& v = *eggs;
    EXPECT_TRUE(c.nextReady(*scene));
    EXPECT_TRUE(near(c.hand(*scene)->position(), pt(c.handAfter.x, c.handAfter.y)));
    EXPECT_FLOAT_EQ(c.hand(*scene)->rotation(), 180);
    for (int e = 1; e <= 3; ++e) EXPECT_TRUE(near(v.eggs[e]->position(), {-1000, -1000}));
    EXPECT_TRUE(near(v.shell_half1->position(), {-1000, -1000}));
    EXPECT_TRUE(near(v.shell_half2->position(), {-1000, -1000}));
    EXPECT_EQ(sprites("phase4egg.png"), 3);
    EXPECT_TRUE(near(v.yolk->position(), pt(c.lastContent.x, c.lastContent.y)));
    // From now on a touch on an egg's home is not an egg touch at all.
    tap(kEggHomes[1].x, kEggHomes[1].y);
    EXPECT_FALSE(v.egg_picked);
}

// Only the rim cracks a whole egg, and only a new touch carries a cracked one to the spot.
TEST_P(BatterEggsTest, OnlyTheRimCracksAWholeEggAndOnlyTheSpotCatchesACrackedOne) {
    const Place home = kEggHomes[1], spot = GetParam().spot;
    reachTheEggs();
    play({"a whole egg over the spot does not stay", dragFrom(home, spot), 1, 1, None, kWhole, true,
          home});
    // Knocked on the rim and carried on to the spot in the same touch: it cracks, jumps
    // home and stays there.
    down(home.x, home.y);
    move(kRim.x, kRim.y);
    move(spot.x, spot.y);
    up(spot.x, spot.y);
    EXPECT_TRUE(eggs->egg_cracked[1]);
    EXPECT_FALSE(eggs->egg_placed[1]);
    EXPECT_TRUE(near(eggs->eggs[1]->position(), pt(home.x, home.y)));
    play({"touched again, the cracked egg is caught by the spot",
          {Gesture::DownMove, home, spot},
          1,
          1,
          kCarried,
          kOpen,
          true,
          spot});
}

// Opening an egg: the softy's tips, its shell splits and fades, its content slides into
// the bowl.
TEST_P(BatterEggsTest, AnOpeningEggSplitsAndDropsItsContent) {
    const EggsCase& c = GetParam();
    reachTheEggs();
    drag(kEggHomes[1].x, kEggHomes[1].y, kRim.x, kRim.y);
    drag(kEggHomes[1].x, kEggHomes[1].y, c.spot.x, c.spot.y);
    const int breaks = effects("Egg brack.mp3");
    tap(c.spot.x, c.spot.y);
    EXPECT_EQ(effects("Egg brack.mp3"), breaks + 1);
    ASSERT_TRUE(eggs->shell_half1 && eggs->shell_half2 && eggs->yolk);
    EXPECT_TRUE(near(eggs->shell_half1->position(), pt(c.leftShell.x, c.leftShell.y)));
    EXPECT_TRUE(near(eggs->shell_half2->position(), pt(c.rightShell.x, c.rightShell.y)));
    EXPECT_EQ(eggs->eggs[1]->opacity(), 0);
    EXPECT_EQ(eggs->yolk->localZOrder(), 200);
    seconds(1.2f);
    EXPECT_FLOAT_EQ(eggs->eggs[1]->rotation(), c.tips ? 90 : 0);
    EXPECT_FLOAT_EQ(eggs->shell_half1->rotation(), -30);
    EXPECT_FLOAT_EQ(eggs->shell_half2->rotation(), 30);
    EXPECT_EQ(eggs->shell_half1->opacity(), 255);
    seconds(0.4f);
    EXPECT_EQ(eggs->shell_half1->opacity(), 0);
    EXPECT_EQ(eggs->shell_half2->opacity(), 0);
    EXPECT_TRUE(near(eggs->yolk->position(), pt(c.firstContent.x, c.firstContent.y)));
    EXPECT_EQ(eggs->egg_index, 2);
}

INSTANTIATE_TEST_SUITE_P(Batters, BatterEggsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EggsCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

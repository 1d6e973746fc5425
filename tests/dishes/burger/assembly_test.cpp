// The assembly: which item answers after which, items landing on overlap and going back
// when let go, the hand's hints, the landed bun's box, the knife and its sound, the top
// half set aside, the next button, sound and the panel each assembly reaches.
#include <string>

#include "app/game_state.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/burger/burger_fixture.h"

namespace burger_test {
namespace {

constexpr const char* kClick = "Selection button.mp3";
constexpr const char* kSlice = "Burger slice.mp3";
const kk::Vec2 kParked{-10000, -1000};

using Assembly = Phase2_Burger_View1;

struct Item {
    const char* name;
    bool Assembly::*dragged;
    bool Assembly::*done;
    kk::Ref<kk::Sprite> Assembly::*follows;  // the picture that follows the finger
    float home[2];                           // where it goes back when let go
    float nextHint[2];                       // where the hand starts once it has landed
};
const Item kItems[kAssemblyItems] = {
    {"bun",
     &Assembly::bun_dragged,
     &Assembly::bun_on_plate,
     &Assembly::whole_bun,
     {149, 185},
     {890, 335}},
    {"knife",
     &Assembly::knife_dragged,
     &Assembly::bun_sliced,
     &Assembly::knife_probe,
     {915, 315},
     {535, 323}},
    {"top half",
     &Assembly::top_half_dragged,
     &Assembly::top_set_aside,
     &Assembly::top_half,
     {524, 286},
     {164, 381}},
    {"patty",
     &Assembly::patty_dragged,
     &Assembly::patty_on_burger,
     &Assembly::patty_on_plate,
     {149, 380},
     {261, 649}},
    {"onion",
     &Assembly::onion_dragged,
     &Assembly::onion_on_burger,
     &Assembly::onion_piece,
     {236, 718},
     {411, 649}},
    {"tomato",
     &Assembly::tomato_dragged,
     &Assembly::tomato_on_burger,
     &Assembly::tomato_piece,
     {406, 718},
     {603, 649}},
    {"cabbage",
     &Assembly::cabbage_dragged,
     &Assembly::cabbage_on_burger,
     &Assembly::cabbage_piece,
     {602, 718},
     {766, 649}},
    {"cheese",
     &Assembly::cheese_dragged,
     &Assembly::cheese_on_burger,
     &Assembly::cheese_piece,
     {768, 718},
     {149, 184}},
    {"top",
     &Assembly::top_dragged,
     &Assembly::burger_finished,
     &Assembly::top_aside,
     {149, 189},
     {980, 546}},
};
constexpr bool isFilling(int item) {
    return item >= 4 && item <= 7;
}

// A tap on each item's place at each stage: does it click? Only the next item answers,
// except that the whole bun's box answers over the lower plate while it lies there, and the
// top half set aside on the lower plate answers there once the cheese is on.
TEST_F(AssemblyTest, OnlyTheNextItemAnswers) {
    const bool answers[kAssemblyItems + 1][kAssemblyItems] = {
        // bun knife half patty onion tomato cabb. cheese top
        {1, 0, 0, 0, 0, 0, 0, 0, 1},  // nothing yet: the top's place is in the bun's box
        {0, 1, 0, 0, 0, 0, 0, 0, 0},  // bun on the plate
        {0, 0, 1, 0, 0, 0, 0, 0, 0},  // sliced (the knife answers, silently)
        {0, 0, 0, 1, 0, 0, 0, 0, 0},  // top half aside
        {0, 0, 0, 0, 1, 0, 0, 0, 0},  // patty
        {0, 0, 0, 0, 0, 1, 0, 0, 0},  // onion
        {0, 0, 0, 0, 0, 0, 1, 0, 0},  // tomato
        {0, 0, 0, 0, 0, 0, 0, 1, 0},  // cabbage
        {1, 0, 0, 0, 0, 0, 0, 0, 1},  // cheese: the bun's old place is in the top's box
        {0, 0, 0, 0, 0, 0, 0, 0, 0},  // finished
    };
    for (int stage = 0; stage <= kAssemblyItems; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        freshAssembly();
        reach(stage);
        for (int i = 0; i < kAssemblyItems; ++i) {
            const int before = effects(kClick);
            tap(kGestures[i].from[0], kGestures[i].from[1]);
            EXPECT_EQ(effects(kClick) - before, answers[stage][i] ? 1 : 0) << kItems[i].name;
        }
        for (int i = 0; i < kAssemblyItems; ++i)
            EXPECT_EQ((*assembly).*kItems[i].done, i < stage) << kItems[i].name;
        EXPECT_EQ(runningName(), "Phase2_Burger_View1");
    }
}

// Each item: let go away from its target it goes back; carried along the hand's way it lands
// on the move that brings its box onto the target, and the hand shows the next item.
TEST_F(AssemblyTest, ItemsLandOnOverlapAndGoBackWhenLetGo) {
    for (int i = 0; i < kAssemblyItems; ++i) {
        const Item& it = kItems[i];
        SCOPED_TRACE(it.name);
        freshAssembly();
        reach(i);
        Assembly& a = *assembly;
        const Gesture& g = kGestures[i];
        down(g.from[0], g.from[1]);
        EXPECT_TRUE(a.*it.dragged);
        EXPECT_TRUE(near(a.hand->position(), kParked));
        move(700, 500);
        EXPECT_TRUE(near((a.*it.follows)->position(), pt(700, 500)));
        up(700, 500);
        EXPECT_FALSE(a.*it.dragged);
        EXPECT_FALSE(a.*it.done);
        EXPECT_TRUE(near((a.*it.follows)->position(), pt(it.home[0], it.home[1])));
        if (isFilling(i)) {
            EXPECT_EQ((a.*it.follows)->opacity(), 0);
            EXPECT_FLOAT_EQ((a.*it.follows)->scaleX(), 0.3f);
        }
        // The hand shows the same step again at once.
        const kk::Vec2 again = i == 0
                                   ? kk::Vec2{149, 184}
                                   : kk::Vec2{kItems[i - 1].nextHint[0], kItems[i - 1].nextHint[1]};
        EXPECT_TRUE(near(a.hand->position(), pt(again.x, again.y)));
        EXPECT_GT(a.hand->numberOfRunningActions(), 0u);

        down(g.from[0], g.from[1]);
        if (isFilling(i)) {
            EXPECT_EQ((a.*it.follows)->opacity(), 255);
        }
        int moves = 0;
        while (!(a.*it.done) && moves < 36) {
            ++moves;
            const float t = moves / 30.0f;
            move(g.from[0] + (g.to[0] - g.from[0]) * t, g.from[1] + (g.to[1] - g.from[1]) * t);
        }
        ASSERT_TRUE(a.*it.done);
        EXPECT_LE(moves, 30) << "it did not land by the end of the hand's way";
        EXPECT_TRUE(near(a.hand->position(), pt(it.nextHint[0], it.nextHint[1])));
        EXPECT_GT(a.hand->numberOfRunningActions(), 0u);
        // Landed, it no longer follows the finger, and lifting leaves it.
        const kk::Vec2 landed = (a.*it.follows)->position();
        move(800, 150);
        up(800, 150);
        EXPECT_TRUE(near((a.*it.follows)->position(), landed));
        EXPECT_TRUE(a.*it.dragged);
    }
}

TEST_F(AssemblyTest, ThePiecesShowAsTheyLand) {
    reach(kAssemblyItems);
    Assembly& a = *assembly;
    EXPECT_EQ(a.bottom_half->opacity(), 255);
    EXPECT_EQ(a.whole_bun->opacity(), 0);
    EXPECT_EQ(a.patty->opacity(), 255);
    EXPECT_EQ(a.patty_on_plate->opacity(), 0);
    EXPECT_EQ(a.upper_plate->opacity(), 0);
    EXPECT_EQ(a.lower_plate->opacity(), 0);
    EXPECT_EQ(a.top_aside->opacity(), 0);
    for (auto piece : {a.onion_piece, a.tomato_piece, a.cabbage_piece, a.cheese_piece}) {
        EXPECT_TRUE(near(piece->position(), pt(524, 286)));
        EXPECT_EQ(piece->opacity(), 255);
        EXPECT_FLOAT_EQ(piece->scaleX(), 0.3f);
    }
    EXPECT_TRUE(near(a.top_half->position(), pt(524, 350)));
    EXPECT_FLOAT_EQ(a.top_half->scaleX(), 1);
    EXPECT_EQ(a.top_half->opacity(), 255);
    EXPECT_EQ(a.top_half->localZOrder(), 100);
}

// Once landed, the transparent bun takes no touch: inside its old box the top half is taken
// as drawn, and elsewhere in it nothing answers and the hand keeps pointing. (Its box used
// to answer first, click and park the hand for good.)
TEST_F(AssemblyTest, TheLandedBunTakesNoTouch) {
    reach(2);
    Assembly& a = *assembly;
    const kk::Rect bun = a.whole_bun->boundingBox();
    const kk::Rect half = a.top_half->boundingBox();
    const kk::Vec2 outside = design({bun.minX() + 5, bun.minY() + 5});
    ASSERT_FALSE(half.containsPoint(pt(outside.x, outside.y)));
    ASSERT_GT(a.hand->numberOfRunningActions(), 0u);
    const int clicks = effects(kClick);
    tap(outside.x, outside.y);
    EXPECT_EQ(effects(kClick), clicks);
    EXPECT_GT(a.hand->numberOfRunningActions(), 0u);
    EXPECT_FALSE(near(a.hand->position(), kParked));

    const kk::Vec2 both = design({bun.maxX() - 5, half.midY()});
    ASSERT_TRUE(half.containsPoint(pt(both.x, both.y)));
    down(both.x, both.y);
    EXPECT_EQ(effects(kClick), clicks + 1);
    EXPECT_TRUE(a.top_half_dragged);
    EXPECT_EQ(a.top_half->localZOrder(), 100);
    // The bun stays where it landed.
    EXPECT_TRUE(near(a.whole_bun->position(), {bun.midX(), bun.midY()}));
}

TEST_F(AssemblyTest, TheKnifeIsSilentOnceTheBunIsSliced) {
    reach(2);
    Assembly& a = *assembly;
    ASSERT_GT(a.hand->numberOfRunningActions(), 0u);
    const int clicks = effects(kClick);
    down(915, 315);
    EXPECT_EQ(effects(kClick), clicks);
    EXPECT_TRUE(a.knife_dragged);
    EXPECT_TRUE(near(a.hand->position(), kParked));
    EXPECT_EQ(a.hand->numberOfRunningActions(), 0u);
    move(600, 300);
    up(600, 300);
    EXPECT_TRUE(near(a.knife->position(), pt(915, 315)));
    EXPECT_EQ(effects(kSlice), 1);
}

// The slice is made when the knife's probe reaches the left line; it sounds only if the probe
// touches the right line at that moment too.
TEST_F(AssemblyTest, SlicingSoundsOnlyWithBothLines) {
    struct Way {
        const char* name;
        float via[2], to[2];
        int sounds;
    };
    const Way ways[] = {
        {"along the lines to the left", {800, 294}, {524, 294}, 1},
        {"down onto the left line alone", {300, 420}, {300, 290}, 0},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        freshAssembly();
        reach(1);
        Assembly& a = *assembly;
        const int before = effects(kSlice);
        down(915, 315);
        move(w.via[0], w.via[1]);
        EXPECT_FALSE(a.bun_sliced);
        for (int k = 1; k <= 20 && !a.bun_sliced; ++k) {
            const float t = k / 20.0f;
            move(w.via[0] + (w.to[0] - w.via[0]) * t, w.via[1] + (w.to[1] - w.via[1]) * t);
        }
        ASSERT_TRUE(a.bun_sliced);
        up(w.to[0], w.to[1]);
        EXPECT_EQ(effects(kSlice) - before, w.sounds);
        EXPECT_TRUE(near(a.knife->position(), pt(915, 315)));
        EXPECT_TRUE(near(a.knife_probe->position(), pt(915, 315)));
        EXPECT_EQ(a.knife->localZOrder(), 10);
    }
}

// The top half lands when it touches the upper plate, and is laid on the lower one; carried
// round the upper plate straight to the lower one, it lands when let go there (where the
// hand's way ends), and not before.
TEST_F(AssemblyTest, TheTopHalfLandsOnTheUpperPlateButLiesOnTheLower) {
    reach(2);
    Assembly& a = *assembly;
    down(535, 323);
    move(600, 150);
    move(300, 170);
    move(149, 189);
    EXPECT_FALSE(a.top_set_aside);
    up(149, 189);
    EXPECT_TRUE(a.top_set_aside);
    EXPECT_TRUE(near(a.top_aside->position(), pt(149, 189)));

    freshAssembly();
    reach(2);
    Assembly& b = *assembly;
    down(535, 323);
    move(400, 350);
    move(300, 380);
    EXPECT_TRUE(b.top_set_aside);
    EXPECT_TRUE(near(b.top_aside->position(), pt(149, 189)));
    EXPECT_EQ(b.top_aside->opacity(), 255);
    EXPECT_FLOAT_EQ(b.top_half->scaleX(), 0);
    move(149, 380);
    EXPECT_TRUE(near(b.top_aside->position(), pt(149, 189)));
}

TEST_F(AssemblyTest, NextOnlyWhenTheBurgerIsWholeThenTheConclusion) {
    tap(972, 606);
    frames(1);
    EXPECT_EQ(effects(kClick), 0);
    EXPECT_EQ(runningName(), "Phase2_Burger_View1");
    EXPECT_TRUE(assembly->panel->is_panel_closed);

    reach(kAssemblyItems);
    EXPECT_EQ(assembly->next_button->opacity(), 255);
    EXPECT_TRUE(assembly->panel->is_panel_open);
    EXPECT_FLOAT_EQ(assembly->hand->rotation(), 0);
    const int clicks = effects(kClick);
    tap(972, 606);
    EXPECT_EQ(effects(kClick), clicks + 1);
    EXPECT_TRUE(assembly->panel->is_panel_closed);
    frames(1);
    EXPECT_EQ(runningName(), "Phase2_Burger_View2");
    EXPECT_EQ(lockscene, 3);
}

TEST_F(AssemblyTest, SoundOffSilencesEveryEffect) {
    sound = 0;
    reach(kAssemblyItems);
    EXPECT_TRUE(assembly->bun_sliced);
    tap(972, 606);
    frames(1);
    EXPECT_EQ(runningName(), "Phase2_Burger_View2");
    EXPECT_EQ(effects(), 0);
}

// Another assembly built later takes st2; this one still opens and gathers its own panel.
TEST_F(AssemblyTest, TheAssemblyOpensAndGathersOnlyItsOwnPanel) {
    reach(kAssemblyItems - 1);
    {
        auto discarded = makeScreen("Phase2_Burger_View1");
        ASSERT_TRUE(discarded);
    }
    EXPECT_TRUE(st2.expired());
    auto otherScene = makeScreen("Phase2_Burger_View1");
    auto other = std::dynamic_pointer_cast<Assembly>(otherScene->children().front());
    ASSERT_EQ(st2.lock(), other->panel);
    place(kAssemblyItems - 1);
    EXPECT_TRUE(assembly->panel->is_panel_open);
    EXPECT_TRUE(other->panel->is_panel_closed);
    other->panel->Show_Setting_Panel();
    tap(972, 606);
    EXPECT_TRUE(assembly->panel->is_panel_closed);
    EXPECT_TRUE(other->panel->is_panel_open);
}

}  // namespace
}  // namespace burger_test

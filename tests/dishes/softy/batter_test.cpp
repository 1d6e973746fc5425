// The batter's ingredients: their order, the pouring and its callbacks, the hand's path,
// the embedded hub and stale callbacks (the release, the next button, the sounds and a
// superseded scene: tests/dishes/common).
#include <memory>
#include <string>

#include "app/game_state.h"
#include "app/scene_layer.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/softy/softy_fixture.h"

namespace softy_test {
namespace {

const kk::Vec2 kAway{-1000, -1000};
constexpr const char* kClick = "Selection button.mp3";

// Which of the touchable things answers a touch (plays the click) at each stage.
TEST_F(BatterTest, OnlyTheOpenIngredientAnswers) {
    struct Target {
        const char* name;
        float x, y;
    };
    const Target targets[] = {{"flour", 722, 425},   {"sugar", 807, 354}, {"milk", 907, 316},
                              {"vanilla", 983, 223}, {"egg 1", 184, 403}, {"egg 2", 130, 343}};
    // Once started, sugar, milk and vanilla answer again (click, nothing moves); the flour
    // does not; any whole egg answers (the one picked first goes in), none after the last.
    const bool answers[6][6] = {
        // flour  sugar  milk   vanilla egg 1  egg 2
        {true, false, false, false, false, false},  // nothing in
        {false, true, false, false, false, false},  // flour in
        {false, true, true, false, false, false},   // sugar in
        {false, true, true, false, true, true},     // milk in
        {false, true, true, true, false, false},    // eggs in
        {false, true, true, true, false, false},    // vanilla in
    };
    for (int stage = 0; stage < 6; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        freshBatter();
        reach(stage);
        for (int t = 0; t < 6; ++t) {
            const int before = effects(kClick);
            tap(targets[t].x, targets[t].y);
            EXPECT_EQ(effects(kClick) - before, answers[stage][t] ? 1 : 0) << targets[t].name;
        }
        EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View3");
    }
}

TEST_F(BatterTest, SugarWaitsForTheFlourToFinish) {
    drag(722, 425, 563, 539);
    ASSERT_TRUE(batter->flour_poured);
    seconds(1.5f);
    tap(807, 354);
    EXPECT_FALSE(batter->suger_picked);
    drag(807, 354, 625, 489);
    EXPECT_FALSE(batter->suger_poured);
    EXPECT_TRUE(near(batter->suger_packet->position(), pt(807, 354)));
    seconds(0.6f);
    EXPECT_TRUE(batter->suger_ready);
    drag(807, 354, 625, 489);
    EXPECT_TRUE(batter->suger_poured);
}

TEST_F(BatterTest, FlourPoursOnOverlapWhileTheFingerMovesAndThenFinishes) {
    const std::string pour = "Flour pouring and sugar pouring.mp3";
    down(722, 425);
    // Towards the pour point; the first move whose probe meets the spot starts the pouring.
    int moves = 0;
    while (!batter->flour_poured && moves < 20) {
        ++moves;
        move(722 - 8 * moves, 425 + 6 * moves);
    }
    ASSERT_TRUE(batter->flour_poured);
    EXPECT_LT(moves, 20);
    const kk::Vec2 pouredAt = batter->flour_packet->position();
    EXPECT_EQ(batter->flour_packet->opacity(), 0);
    EXPECT_EQ(batter->flour_pouring->opacity(), 255);
    EXPECT_EQ(batter->flour_stream->opacity(), 255);
    EXPECT_EQ(effects(pour), 1);
    // The finger goes on: the packet no longer follows and nothing pours twice.
    move(300, 200);
    move(700, 600);
    EXPECT_TRUE(near(batter->flour_packet->position(), pouredAt));
    up(700, 600);
    EXPECT_EQ(effects(pour), 1);

    seconds(0.8f);
    EXPECT_EQ(batter->flour_in_bowl->opacity(), 0);
    seconds(0.3f);
    EXPECT_EQ(batter->flour_in_bowl->opacity(), 255);
    EXPECT_FALSE(batter->suger_ready);
    seconds(1.0f);
    EXPECT_TRUE(batter->suger_ready);
    EXPECT_TRUE(near(hand().position(), pt(811, 465)));
    EXPECT_TRUE(near(batter->flour_stream->position(), kAway));
    EXPECT_TRUE(near(batter->flour_pouring->position(), kAway));
    EXPECT_EQ(batter->flour_packet->opacity(), 255);
    EXPECT_EQ(batter->flour_packet->localZOrder(), 1);
    EXPECT_EQ(batter->suger_packet->localZOrder(), 100);
    seconds(0.6f);
    EXPECT_TRUE(near(batter->flour_packet->position(), pt(722, 425)));
    EXPECT_TRUE(near(batter->flour_marker->position(), pt(722, 425)));
}

// Where the hand points after each stage, and the next button at the end.
TEST_F(BatterTest, HandFollowsTheBatterToTheNextButton) {
    struct Step {
        int stage;
        float x, y, rotation;
    };
    const Step path[] = {{0, 717, 531, 180}, {1, 811, 465, 180}, {2, 903, 457, 180},
                         {3, 279, 397, -90}, {4, 978, 335, 180}, {5, 980, 540, 0}};
    for (const Step& s : path) {
        SCOPED_TRACE("stage " + std::to_string(s.stage));
        if (s.stage > 0)
            pour(s.stage);
        EXPECT_TRUE(near(hand().position(), pt(s.x, s.y)));
        EXPECT_FLOAT_EQ(hand().rotation(), s.rotation);
        EXPECT_EQ(batter->next_button->opacity(), s.stage == 5 ? 255 : 0);
    }
}

// The embedded hub keeps its mixing tool live: before anything is poured a tap there
// builds a new batter scene.
TEST_F(BatterTest, EmbeddedHubRestartsAnEmptyBatter) {
    auto old = batter;
    tap(302, 707);
    frames(1);
    auto now = runningBatter();
    ASSERT_TRUE(now);
    EXPECT_NE(now, old);
    EXPECT_FALSE(now->flour_poured);
    EXPECT_FALSE(now->suger_ready);
    EXPECT_TRUE(near(now->hub->panel_hand->position(), pt(717, 531)));
    EXPECT_EQ(Phase_Selection, 4);
    // The game-wide handles name the newest batter's hub and panel.
    EXPECT_EQ(cup1.lock(), now->hub);
    EXPECT_EQ(st9.lock(), now->panel);
}

// Another batter built later (a discarded one, or one that the hub starts) takes over cup1
// and st9; this scene's callbacks still move this scene's hand only.
TEST_F(BatterTest, CallbacksNeverReachAnotherBattersHand) {
    drag(722, 425, 563, 539);
    ASSERT_TRUE(batter->flour_poured);
    auto otherScene = makeScreen("Phase_4_Softy_Cup_View3");
    auto other = std::dynamic_pointer_cast<View3>(otherScene->children().front());
    ASSERT_TRUE(other);
    ASSERT_EQ(cup1.lock(), other->hub);
    kk::Sprite& otherHand = *other->hub->panel_hand;
    seconds(2.2f);
    EXPECT_TRUE(batter->suger_ready);
    EXPECT_TRUE(near(hand().position(), pt(811, 465)));
    EXPECT_TRUE(near(otherHand.position(), pt(717, 531)));

    // The other finish callbacks, each called as its timer would.
    struct Call {
        void (View3::*callback)(float);
        float x, y, rotation;
    };
    const Call calls[] = {{&View3::phase4_suger_action, 903, 457, 180},
                          {&View3::phase4_milk_action, 279, 397, -90},
                          {&View3::phase4_eggs_action1, 978, 335, 180},
                          {&View3::phase4_vanila_action, 980, 540, 0}};
    for (const Call& c : calls) {
        if (c.callback == &View3::phase4_eggs_action1)
            batter->egg_index = 3;
        ((*batter).*c.callback)(0);
        EXPECT_TRUE(near(hand().position(), pt(c.x, c.y)));
        EXPECT_FLOAT_EQ(hand().rotation(), c.rotation);
        EXPECT_TRUE(near(otherHand.position(), pt(717, 531)));
        EXPECT_FLOAT_EQ(otherHand.rotation(), 180);
    }
    EXPECT_EQ(other->next_button->opacity(), 0);
}

// The settings the child laid out stay out while unused; the first touch on the counter
// gathers them and does its own work too: the flour pours.
TEST_F(BatterTest, LaidOutSettingsStayUntilATouchThatAlsoPours) {
    tap(81, 606);
    seconds(10);
    ASSERT_TRUE(batter->panel->is_panel_open);
    drag(722, 425, 563, 539);
    EXPECT_TRUE(batter->panel->is_panel_closed);
    EXPECT_TRUE(batter->flour_poured);
}

}  // namespace
}  // namespace softy_test

// The pizza toppings: which source answers at each stage, the dough, pieces that land or
// miss, the sixth piece, the ketchup's splashes, the salts on overlap, the hand's hints
// and the next button.
#include <cmath>
#include <string>

#include "app/game_state.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/pizza/pizza_fixture.h"

namespace pizza_test {
namespace {

// Each vegetable's members, in shelf order.
struct VegetableMembers {
    kk::Ref<kk::Sprite> View::*piece;
    bool View::*held;
    bool View::*placed;
    int View::*count;
    const char* picture;
    kk::Vec2 missedTo;  // screen points
};
const VegetableMembers kVegetables[5] = {
    {&View::onion_piece,
     &View::onion_held,
     &View::onion_placed,
     &View::onion_count,
     "Veg_onion.png",
     {-11000, 10000}},
    {&View::tomato_piece,
     &View::tomato_held,
     &View::tomato_placed,
     &View::tomato_count,
     "Veg_tomato.png",
     {-1000, -1000}},
    {&View::kiwi_piece,
     &View::kiwi_held,
     &View::kiwi_placed,
     &View::kiwi_count,
     "Veg_kiwi.png",
     {-1000, -1000}},
    {&View::olive_piece,
     &View::olive_held,
     &View::olive_placed,
     &View::olive_count,
     "Veg_olive.png",
     {-1000, -1000}},
    {&View::coriander_piece,
     &View::coriander_held,
     &View::coriander_placed,
     &View::coriander_count,
     "Veg_corianderindian.png",
     {-1000, -1000}},
};

// Which touchable thing answers a tap (plays the click) at each stage.
TEST_F(ToppingsTest, OnlyTheOpenStepAnswers) {
    const Spot targets[9] = {kDough,      kSources[0], kSources[1], kSources[2], kSources[3],
                             kSources[4], kKetchup,    kBlackSalt,  kWhiteSalt};
    // Before the dough is done the tomato answers (only the onion waits for the dough);
    // after the white salt nothing does.
    const bool answers[10][9] = {
        // dough onion tomato kiwi olive coriander ketchup black white
        {true, false, true, false, false, false, false, false, false},    // fresh
        {false, true, false, false, false, false, false, false, false},   // base ready
        {false, false, true, false, false, false, false, false, false},   // onion on
        {false, false, false, true, false, false, false, false, false},   // tomato on
        {false, false, false, false, true, false, false, false, false},   // kiwi on
        {false, false, false, false, false, true, false, false, false},   // olive on
        {false, false, false, false, false, false, true, false, false},   // coriander on
        {false, false, false, false, false, false, false, true, false},   // ketchup on
        {false, false, false, false, false, false, false, false, true},   // black salt on
        {false, false, false, false, false, false, false, false, false},  // white salt on
    };
    for (int stage = 0; stage <= 9; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        fresh();
        reach(stage);
        for (int t = 0; t < 9; ++t) {
            const int before = effects(kClick);
            tap(targets[t].x, targets[t].y);
            EXPECT_EQ(effects(kClick) - before, answers[stage][t] ? 1 : 0) << targets[t].name;
        }
        EXPECT_EQ(runningName(), "Phase1_Pizza_View");
    }
}

TEST_F(ToppingsTest, ThreeDoughTapsMakeTheBase) {
    const char* looks[4] = {"Pizza_base_1.png", "Pizza_base_2.png", "Pizza_base_3.png",
                            "Pizza_base_4.png"};
    EXPECT_EQ(view->dough->picture(), looks[0]);
    for (int n = 1; n <= 3; ++n) {
        tap(kDough.x, kDough.y);
        EXPECT_EQ(view->base_tap_count, n);
        EXPECT_EQ(view->dough->picture(), looks[n]);
        EXPECT_EQ(view->base_ready, n == 3);
        if (n < 3) {
            EXPECT_TRUE(near(hand().position(), kParked));
        }
    }
    tap(kDough.x, kDough.y);
    EXPECT_EQ(view->base_tap_count, 3);
    EXPECT_EQ(effects(kClick), 3);
    // The game-wide handle names this scene's panel.
    EXPECT_EQ(st.lock(), view->panel);
}

// The tomato, and after it the kiwi, can be done before the dough; the onion waits.
TEST_F(ToppingsTest, TomatoAndKiwiBeforeTheDough) {
    for (int k = 0; k < 6; ++k) placePiece(1, k);
    EXPECT_TRUE(view->tomato_placed);
    for (int k = 0; k < 6; ++k) placePiece(2, k);
    EXPECT_TRUE(view->kiwi_placed);
    placePiece(0, 0);
    EXPECT_EQ(view->onion_count, 0);
    EXPECT_FALSE(view->onion_piece);
    finish(1);
    placePiece(0, 0);
    EXPECT_EQ(view->onion_count, 1);
}

// A piece let go beside the pizza, or tapped on the shelf without a drag, gives its count
// back and leaves the screen, but stays held: the next drag, wherever it starts, carries
// that same piece, and let go on the pizza it stays there without counting. The next
// piece from the shelf counts again. The hand shows the step again at once.
TEST_F(ToppingsTest, PieceLetGoBesideThePizzaFollowsTheNextDrag) {
    for (bool tapOnly : {false, true}) {
        for (int v = 0; v < 5; ++v) {
            SCOPED_TRACE(std::string(kVegetables[v].picture) + (tapOnly ? " tapped" : " dropped"));
            fresh();
            reach(v + 1);
            const VegetableMembers& m = kVegetables[v];
            if (tapOnly)
                tap(kSources[v].x, kSources[v].y);
            else
                drag(kSources[v].x, kSources[v].y, 900, 150);
            EXPECT_EQ(view.get()->*m.count, 0);
            auto missed = view.get()->*m.piece;
            ASSERT_TRUE(missed);
            EXPECT_EQ(missed->picture(), m.picture);
            EXPECT_TRUE(near(missed->position(), m.missedTo));
            EXPECT_TRUE(view.get()->*m.held);
            EXPECT_FALSE(near(hand().position(), kParked));
            EXPECT_GT(hand().numberOfRunningActions(), 0u);

            drag(850, 150, 500, 250);
            EXPECT_TRUE(near(missed->position(), pt(500, 250)));
            EXPECT_EQ(view.get()->*m.count, 0);
            EXPECT_TRUE(view.get()->*m.held);

            placePiece(v, 0);
            EXPECT_NE(view.get()->*m.piece, missed);
            EXPECT_EQ(view.get()->*m.count, 1);
            EXPECT_FALSE(view.get()->*m.held);
            EXPECT_TRUE(near(missed->position(), pt(500, 250)));
        }
    }
}

TEST_F(ToppingsTest, SixthPieceCompletesEachVegetable) {
    finish(1);
    for (int v = 0; v < 5; ++v) {
        SCOPED_TRACE(kVegetables[v].picture);
        const VegetableMembers& m = kVegetables[v];
        for (int k = 0; k < 6; ++k) {
            placePiece(v, k);
            EXPECT_EQ(view.get()->*m.count, k + 1);
            EXPECT_FALSE(view.get()->*m.held);
            EXPECT_EQ(view.get()->*m.placed, k == 5);
            // The first piece eases the last bit to the finger; the others are put there.
            seconds(0.5f);
            EXPECT_TRUE(
                near((view.get()->*m.piece)->position(), pt(kOnThePizza[k][0], kOnThePizza[k][1])));
        }
        // The next source takes over; this one answers no more.
        const int before = effects(kClick);
        tap(kSources[v].x, kSources[v].y);
        EXPECT_EQ(effects(kClick), before);
    }
}

// Where the hand sweeps after each step: it starts at `from`, turned to the first angle,
// reaches `to` a second later; after the white salt it pulses under the next button.
TEST_F(ToppingsTest, HandShowsEachNextStep) {
    struct Hint {
        int stage;
        float from[2], to[2];
        float fromAngle;
    };
    const Hint hints[] = {
        {1, {245, 621}, {486, 441}, 0},   {2, {384, 659}, {486, 441}, 0},
        {3, {511, 645}, {486, 441}, 0},   {4, {641, 651}, {645, 431}, 0},
        {5, {783, 651}, {645, 431}, 0},   {6, {854, 367}, {699, 356}, 90},
        {7, {195, 216}, {422, 254}, -90}, {8, {233, 358}, {422, 254}, -90},
    };
    EXPECT_TRUE(near(hand().position(), pt(546, 313)));
    EXPECT_FLOAT_EQ(hand().rotation(), 180);
    for (const Hint& h : hints) {
        SCOPED_TRACE("stage " + std::to_string(h.stage));
        fresh();
        reach(h.stage - 1);
        if (h.stage == 7) {
            drag(kKetchup.x, kKetchup.y, 600, 300);
            down(kKetchup.x, kKetchup.y);
            move(600, 300);  // the splash lands now
        } else if (h.stage == 8) {
            down(kBlackSalt.x, kBlackSalt.y);
            move(480, 258);
        } else {
            finish(h.stage);
        }
        EXPECT_TRUE(near(hand().position(), pt(h.from[0], h.from[1])));
        seconds(0.1f);
        EXPECT_FLOAT_EQ(hand().rotation(), h.fromAngle);
        EXPECT_TRUE(hand().isVisible());
        seconds(1.0f);
        EXPECT_TRUE(near(hand().position(), pt(h.to[0], h.to[1])));
        if (h.stage >= 7)
            up(600, 300);
    }
    fresh();
    reach(9);
    EXPECT_TRUE(near(hand().position(), pt(980, 546)));
    EXPECT_FLOAT_EQ(hand().rotation(), 0);
    EXPECT_TRUE(hand().isVisible());
    EXPECT_EQ(hand().numberOfRunningActions(), 1u);
}

// A child who follows the hand: each drag starts on the middle of what the last hint
// swept from and ends where the sweep stops, under the hand's middle or under its
// fingertip, on a 4:3 and a 16:9 screen. Every piece, splash and sprinkle must land, so
// the boxes of the pieces and the probe reach the pizza zone from the hints' ends.
TEST_F(ToppingsTest, DragsEndingWhereTheHandPointsLand) {
    struct Step {
        Spot from;
        int drags;
    };
    const Step steps[] = {{kSources[0], 6}, {kSources[1], 6}, {kSources[2], 6}, {kSources[3], 6},
                          {kSources[4], 6}, {kKetchup, 2},    {kBlackSalt, 1},  {kWhiteSalt, 1}};
    const kk::Size sizes[] = {{1024, 768}, {1280, 720}};
    for (const kk::Size& size : sizes) {
        for (bool fingertip : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) +
                         (fingertip ? " fingertip" : " middle of the hand"));
            backend = kk::HeadlessBackend(size);
            fresh();
            finish(1);
            for (const Step& step : steps) {
                SCOPED_TRACE(step.from.name);
                // The sweep's end: the last place the hand shows before it hides.
                kk::Vec2 end{-1, -1};
                float angle = 0;
                auto onScreen = [&] {
                    const kk::Vec2 p = design(hand().position());
                    return hand().isVisible() && p.x > 0 && p.x < 1024 && p.y > 0 && p.y < 768;
                };
                for (int f = 0; f < 300 && !onScreen(); ++f) frames(1);
                for (int f = 0; f < 300 && onScreen(); ++f) {
                    end = design(hand().position());
                    angle = hand().rotation();
                    frames(1);
                }
                ASSERT_GT(end.x, 0) << "no hint";
                if (fingertip) {
                    // Half the hand's height along where it points (0 is up, clockwise).
                    const float r = angle * 3.14159265f / 180;
                    end = {end.x + 50 * std::sin(r), end.y + 50 * std::cos(r)};
                }
                for (int k = 0; k < step.drags; ++k) drag(step.from.x, step.from.y, end.x, end.y);
            }
            EXPECT_TRUE(view->coriander_placed);
            EXPECT_TRUE(view->ketchup_placed);
            EXPECT_TRUE(view->white_salt_placed);
            EXPECT_EQ(view->next_button->opacity(), 255);
        }
    }
}

TEST_F(ToppingsTest, KetchupSplashesLandOnTheirTwoPlaces) {
    reach(6);
    drag(kKetchup.x, kKetchup.y, 600, 300);
    auto first = view->ketchup_splash;
    EXPECT_EQ(view->ketchup_count, 1);
    EXPECT_TRUE(near(first->position(), pt(524, 305)));
    EXPECT_FALSE(view->ketchup_placed);
    // On the lift the bottle and the probe are back at rest.
    EXPECT_TRUE(near(view->ketchup_bottle->position(), pt(912, 413)));
    EXPECT_TRUE(near(view->probe->position(), pt(912, 413)));
    EXPECT_EQ(view->ketchup_bottle->opacity(), 255);
    EXPECT_EQ(view->ketchup_squeezing->opacity(), 0);
    // Still held: a drag from anywhere carries the bottle, squeezing over the pizza.
    down(800, 150);
    move(600, 300);
    EXPECT_TRUE(near(view->ketchup_bottle->position(), pt(600, 300)));
    EXPECT_EQ(view->ketchup_bottle->opacity(), 0);
    EXPECT_EQ(view->ketchup_squeezing->opacity(), 255);
    up(600, 300);
    EXPECT_EQ(view->ketchup_count, 1);

    drag(kKetchup.x, kKetchup.y, 560, 260);
    EXPECT_EQ(view->ketchup_count, 2);
    EXPECT_TRUE(view->ketchup_placed);
    EXPECT_TRUE(near(view->ketchup_splash->position(), pt(608, 250)));
    EXPECT_TRUE(near(first->position(), pt(524, 305)));
    // Placed: the bottle no longer follows.
    drag(800, 150, 600, 300);
    EXPECT_TRUE(near(view->ketchup_bottle->position(), pt(912, 413)));
}

// A tap on the bottle and then a drag from it: the first overlap lands the latest splash
// on the second place and completes the ketchup; the first splash stays off the screen.
TEST_F(ToppingsTest, SecondKetchupTapBeforeTheFirstSplashCompletesIt) {
    reach(6);
    tap(kKetchup.x, kKetchup.y);
    auto first = view->ketchup_splash;
    EXPECT_TRUE(near(first->position(), pt(-100, -100)));
    down(kKetchup.x, kKetchup.y);
    move(600, 300);
    EXPECT_EQ(view->ketchup_count, 2);
    EXPECT_TRUE(view->ketchup_placed);
    EXPECT_NE(view->ketchup_splash, first);
    EXPECT_TRUE(near(view->ketchup_splash->position(), pt(608, 250)));
    EXPECT_TRUE(near(first->position(), pt(-100, -100)));
    up(600, 300);
}

// Three taps on the bottle before it reaches the pizza still complete the ketchup on the
// first overlap: the game never gets stuck on a count that lands nothing.
TEST_F(ToppingsTest, ManyKetchupTapsStillCompleteIt) {
    reach(6);
    for (int i = 0; i < 3; ++i) tap(kKetchup.x, kKetchup.y);
    drag(kKetchup.x, kKetchup.y, 600, 300);
    EXPECT_EQ(view->ketchup_count, 4);
    EXPECT_TRUE(view->ketchup_placed);
    EXPECT_TRUE(near(view->ketchup_splash->position(), pt(608, 250)));
}

// The salts act on the move that brings the probe over the pizza, with one salt sound
// each; the shaker then stops following, and goes home on the lift.
TEST_F(ToppingsTest, SaltsSprinkleOnOverlapWhileTheFingerMoves) {
    struct Salt {
        Spot home;
        kk::Ref<kk::Sprite> View::*shaker;
        kk::Ref<kk::Sprite> View::*pouring;
        kk::Ref<kk::Sprite> View::*sprinkle;
        bool View::*placed;
        float sprinkleAt[2];
        // Where the probe is after the lift (the ketchup's lift runs first).
        float probeAfter[2];
    };
    const Salt salts[] = {
        {kBlackSalt,
         &View::black_salt,
         &View::black_salt_pouring,
         &View::black_salt_sprinkle,
         &View::black_salt_placed,
         {545, 324},
         {912, 413}},
        {kWhiteSalt,
         &View::white_salt,
         &View::white_salt_pouring,
         &View::white_salt_sprinkle,
         &View::white_salt_placed,
         {528, 209},
         {167, 383}},
    };
    reach(7);
    for (const Salt& s : salts) {
        SCOPED_TRACE(s.home.name);
        View& v = *view;
        audio.calls.clear();
        down(s.home.x, s.home.y);
        ASSERT_TRUE(v.*s.sprinkle);
        EXPECT_TRUE(near((v.*s.sprinkle)->position(), pt(-100, -100)));
        // Towards the pizza's middle until the probe meets the zone.
        int moves = 0;
        while (!(v.*s.placed) && moves < 40) {
            ++moves;
            const float t = moves / 40.0f;
            const float x = s.home.x + (541 - s.home.x) * t, y = s.home.y + (260 - s.home.y) * t;
            move(x, y);
            EXPECT_TRUE(near((v.*s.shaker)->position(), pt(x, y)));
            EXPECT_TRUE(near(v.probe->position(), pt(x, y)));
            EXPECT_EQ(effects("Salt shaker.mp3"), v.*s.placed ? 1 : 0);
        }
        ASSERT_TRUE(v.*s.placed);
        EXPECT_LT(moves, 40);
        EXPECT_EQ((v.*s.shaker)->opacity(), 0);
        EXPECT_EQ((v.*s.pouring)->opacity(), 255);
        EXPECT_TRUE(near((v.*s.sprinkle)->position(), pt(s.sprinkleAt[0], s.sprinkleAt[1])));
        const kk::Vec2 pouredAt = (v.*s.shaker)->position();
        move(541, 260);
        move(300, 500);
        EXPECT_TRUE(near((v.*s.shaker)->position(), pouredAt));
        EXPECT_EQ(effects("Salt shaker.mp3"), 1);
        up(300, 500);
        EXPECT_TRUE(near((v.*s.shaker)->position(), pt(s.home.x, s.home.y)));
        EXPECT_TRUE(near((v.*s.pouring)->position(), pt(s.home.x, s.home.y)));
        EXPECT_EQ((v.*s.shaker)->opacity(), 255);
        EXPECT_EQ((v.*s.pouring)->opacity(), 0);
        EXPECT_TRUE(near(v.probe->position(), pt(s.probeAfter[0], s.probeAfter[1])));
    }
    // Held flags are never cleared.
    EXPECT_TRUE(view->ketchup_held);
    EXPECT_TRUE(view->black_salt_held);
    EXPECT_TRUE(view->white_salt_held);
}

TEST_F(ToppingsTest, NextOnlyAfterTheWhiteSaltThenTheOven) {
    for (int stage : {0, 8}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        fresh();
        reach(stage);
        const int before = effects(kClick);
        tap(972, 606);
        frames(2);
        EXPECT_EQ(effects(kClick), before);
        EXPECT_EQ(runningName(), "Phase1_Pizza_View");
        EXPECT_FALSE(view->panel->is_panel_open);
    }
    finish(9);
    EXPECT_EQ(view->next_button->opacity(), 255);
    EXPECT_TRUE(view->panel->is_panel_open);
    down(972, 606);
    EXPECT_TRUE(near(hand().position(), kParked));
    EXPECT_EQ(hand().numberOfRunningActions(), 0u);
    EXPECT_TRUE(view->panel->is_panel_closed);
    up(972, 606);
    frames(1);
    EXPECT_EQ(runningName(), "Phase1_Pizza_View1");
}

TEST_F(ToppingsTest, EffectsOnlyWithSoundOn) {
    for (int on : {1, 0}) {
        SCOPED_TRACE("sound " + std::to_string(on));
        fresh();
        sound = on;
        audio.calls.clear();
        reach(9);
        if (on == 0) {
            EXPECT_EQ(effects(), 0);
            continue;
        }
        // Three dough taps, 30 pieces, two ketchup and two salt touches.
        EXPECT_EQ(effects(kClick), 3 + 30 + 2 + 2);
        EXPECT_EQ(effects("Salt shaker.mp3"), 2);
        EXPECT_EQ(effects(), 37 + 2);
    }
}

}  // namespace
}  // namespace pizza_test

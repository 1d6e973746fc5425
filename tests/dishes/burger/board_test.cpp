// The chopping board: the order of the onion, the tomato and the knife; carrying a vegetable
// to the board; the knife to the line and the tap; the cut results; the end of each
// vegetable; the next button; sound; and the panel each board reaches.
#include <string>

#include "app/game_state.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/burger/burger_fixture.h"

namespace burger_test {
namespace {

constexpr const char* kClick = "Selection button.mp3";
constexpr const char* kCut = "Onion and tomato cut.mp3";

// Which of the onion bowl, the tomato bowl and the resting knife answers (clicks) at each
// stage of the board.
TEST_F(BoardTest, EachThingAnswersOnlyInItsTurn) {
    struct Target {
        const char* name;
        float x, y;
    };
    const Target targets[] = {{"onion", 454, 710}, {"tomato", 553, 710}, {"knife", 110, 251}};
    // Once a vegetable has landed the knife always answers: between the vegetables too.
    const bool answers[4][3] = {
        // onion  tomato knife
        {true, false, false},  // start
        {false, false, true},  // onion on the board
        {false, true, true},   // onion finished
        {false, false, true},  // tomato on the board
    };
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        freshBoard();
        if (stage >= 1)
            landOnion();
        if (stage >= 2)
            cutAll();
        if (stage >= 3)
            landTomato();
        for (int t = 0; t < 3; ++t) {
            const int before = effects(kClick);
            tap(targets[t].x, targets[t].y);
            EXPECT_EQ(effects(kClick) - before, answers[stage][t] ? 1 : 0) << targets[t].name;
        }
        EXPECT_EQ(board->tomato_carried, false);
        EXPECT_EQ(board->tomato_taken, stage >= 3);
    }
}

// A carried vegetable lands on the move that brings it onto the board probe; lifted before
// that and away from the board, it is lost off the screen and the bowl answers again.
TEST_F(BoardTest, CarriedVegetableLandsOnOverlapOrIsLostWhenLifted) {
    struct Case {
        const char* name;
        float home[2];
        bool Board::*carried;
        bool Board::*taken;
        kk::Ref<kk::Sprite> Board::*piece;
        kk::Ref<kk::Sprite> Board::*onBoard;
        float firstLine;
    };
    const Case cases[] = {
        {"onion",
         {454, 710},
         &Board::onion_carried,
         &Board::onion_taken,
         &Board::carried_onion,
         &Board::onion_on_board,
         594},
        {"tomato",
         {553, 710},
         &Board::tomato_carried,
         &Board::tomato_taken,
         &Board::carried_tomato,
         &Board::tomato_on_board,
         571},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshBoard();
        if (c.carried == &Board::tomato_carried)
            finishOnion();
        Board& b = *board;
        // Lifted just below the shelf: lost. (Lower down, over the board, it lands.)
        down(c.home[0], c.home[1]);
        ASSERT_TRUE(b.*c.carried);
        auto lost = b.*c.piece;
        move(c.home[0], 600);
        EXPECT_TRUE(near(lost->position(), pt(c.home[0], 600)));
        up(c.home[0], 600);
        EXPECT_FALSE(b.*c.carried);
        EXPECT_FALSE(b.*c.taken);
        EXPECT_LT(lost->position().x, -1000);
        // Again, and down towards the board: it lands while the finger still moves.
        down(c.home[0], c.home[1]);
        ASSERT_TRUE(b.*c.carried);
        EXPECT_NE(b.*c.piece, lost);
        // Straight towards the board probe at (550, 260), in 30 steps.
        int moves = 0;
        while (!(b.*c.taken) && moves < 30) {
            ++moves;
            const float t = moves / 30.0f;
            move(c.home[0] + (550 - c.home[0]) * t, c.home[1] + (260 - c.home[1]) * t);
        }
        ASSERT_TRUE(b.*c.taken);
        EXPECT_LT(moves, 30) << "it landed only on the probe's centre";
        EXPECT_FALSE(b.*c.carried);
        EXPECT_EQ((b.*c.piece)->opacity(), 0);
        EXPECT_TRUE(near((b.*c.piece)->position(), pt(c.home[0], c.home[1])));
        EXPECT_EQ((b.*c.onBoard)->opacity(), 255);
        EXPECT_TRUE(near(b.guide_line->position(), pt(c.firstLine, 269)));
        EXPECT_EQ(b.guide_line->opacity(), 0);
        // The hand turns to the knife.
        EXPECT_FLOAT_EQ(b.hand->rotation(), -90);
        EXPECT_TRUE(near(b.hand->position(), pt(126, 272)));
        move(300, 300);
        up(300, 300);
        EXPECT_TRUE(near((b.*c.piece)->position(), pt(c.home[0], c.home[1])));
    }
}

TEST_F(BoardTest, EveryTapOnTheOnionMakesAnotherAndOnlyTheLatestFollows) {
    down(454, 710);
    auto first = board->carried_onion;
    down(454, 710);
    auto second = board->carried_onion;
    down(454, 710);
    auto third = board->carried_onion;
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(effects(kClick), 3);
    move(454, 600);
    EXPECT_TRUE(near(third->position(), pt(454, 600)));
    EXPECT_TRUE(near(first->position(), pt(454, 710)));
    EXPECT_TRUE(near(second->position(), pt(454, 710)));
    move(550, 260);
    EXPECT_TRUE(board->onion_taken);
    EXPECT_EQ(third->opacity(), 0);
    EXPECT_EQ(first->opacity(), 255);
}

// Lifted off the line the knife glides back to rest; on the line it stays, and a tap cuts.
TEST_F(BoardTest, KnifeGoesBackToRestUnlessItReachedTheLine) {
    landOnion();
    down(110, 251);
    EXPECT_TRUE(board->knife.knife_held);
    EXPECT_EQ(board->knife_in_hand->opacity(), 255);
    EXPECT_EQ(board->knife_at_rest->opacity(), 0);
    EXPECT_EQ(board->knife_in_hand->localZOrder(), 100);
    EXPECT_EQ(board->guide_line->opacity(), 255);
    move(300, 250);
    EXPECT_TRUE(near(board->knife_in_hand->position(), pt(300, 250)));
    EXPECT_FALSE(board->knife.knife_on_line);
    up(300, 250);
    EXPECT_FALSE(board->knife.knife_held);
    EXPECT_EQ(board->knife_in_hand->opacity(), 0);
    EXPECT_EQ(board->knife_at_rest->opacity(), 255);
    seconds(0.4f);
    EXPECT_TRUE(near(board->knife_in_hand->position(), pt(110, 251)));
    EXPECT_TRUE(near(board->knife_at_rest->position(), pt(110, 251)));

    // Now all the way: it stops where its box first touches the line.
    down(110, 251);
    kk::Vec2 stopped{};
    for (int x = 130; x <= 700; x += 10) {
        move(static_cast<float>(x), 260);
        if (board->knife.knife_on_line && stopped.x == 0)
            stopped = board->knife_in_hand->position();
    }
    ASSERT_TRUE(board->knife.knife_on_line);
    EXPECT_LT(stopped.x, pt(594, 0).x);
    EXPECT_TRUE(near(board->knife_in_hand->position(), stopped));
    up(700, 260);
    EXPECT_TRUE(board->knife.knife_held);
    EXPECT_TRUE(near(board->knife_in_hand->position(), stopped));
    EXPECT_EQ(effects(kCut), 0);
    tapKnife();
    EXPECT_EQ(board->onion_cut_count, 1);
    EXPECT_EQ(effects(kCut), 1);
}

// One count per cut; the knife does nothing during the second a cut takes to show.
TEST_F(BoardTest, OneCountPerCutAndNoCutWhileOneShows) {
    landOnion();
    knifeToLine();
    tapKnife();
    EXPECT_EQ(board->onion_cut_count, 1);
    EXPECT_TRUE(board->knife.cut_running);
    for (int k = 0; k < 3; ++k) {
        seconds(0.2f);
        tapKnife();
    }
    EXPECT_EQ(board->onion_cut_count, 1);
    EXPECT_EQ(effects(kCut), 1);
    seconds(0.45f);
    EXPECT_FALSE(board->knife.cut_running);
    EXPECT_FALSE(board->knife.knife_on_line);
    // The knife is free again, still held where it chopped: a plain tap on it sends it back
    // to rest without a cut; brought to the line's new place, the next tap cuts there.
    EXPECT_TRUE(board->knife.knife_held);
    tapKnife();
    EXPECT_EQ(board->onion_cut_count, 1);
    EXPECT_FALSE(board->knife.knife_held);
    seconds(0.4f);
    EXPECT_TRUE(near(board->knife_at_rest->position(), pt(110, 251)));
    down(110, 251);
    up(110, 251);
    seconds(0.4f);
    cut();
    EXPECT_EQ(board->onion_cut_count, 2);
    EXPECT_TRUE(board->knife.knife_held);
    cut();
    EXPECT_EQ(board->onion_cut_count, 3);
    EXPECT_EQ(board->tomato_cut_count, 0);
    EXPECT_EQ(effects(kCut), 3);
}

// The chop and the result of every cut of both vegetables.
TEST_F(BoardTest, CutResultsOfBothVegetables) {
    struct Cut {
        float chopX;
        const char* picture;
        float sliceX;
        float lineX, lineY;  // where the guide line waits after the cut
    };
    struct Vegetable {
        const char* name;
        kk::Ref<kk::Sprite> Board::*onBoard;
        std::vector<kk::Ref<kk::Sprite>> Board::*slices;
        int Board::*count;
        float firstLineX, firstLineY;
        Cut cuts[5];
    };
    const Vegetable vegetables[] = {
        {"onion",
         &Board::onion_on_board,
         &Board::onion_slices,
         &Board::onion_cut_count,
         594,
         269,
         {{594, "phse2_2.png", 703, 560, 271},
          {560, "phase2_3.png", 650, 516, 271},
          {516, "phase2_4.png", 600, 476, 271},
          {476, "phase2_5.png", 550, 432, 271},
          {432, "phase2_6.png", 510, 432, 271}}},
        {"tomato",
         &Board::tomato_on_board,
         &Board::tomato_slices,
         &Board::tomato_cut_count,
         571,
         269,
         {{571, "phase2_tomato_2.png", 703, 563, 269},
          {563, "phase2_tomato_3.png", 650, 528, 269},
          {528, "phase2_tomato_4.png", 600, 491, 269},
          {491, "phase2_tomato_5.png", 550, 464, 269},
          {464, "phase2_tomato_6.png", 510, 464, 269}}},
    };
    for (const Vegetable& v : vegetables) {
        SCOPED_TRACE(v.name);
        freshBoard();
        if (v.onBoard == &Board::onion_on_board)
            landOnion();
        else {
            finishOnion();
            landTomato();
        }
        Board& b = *board;
        EXPECT_TRUE(near(b.guide_line->position(), pt(v.firstLineX, v.firstLineY)));
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE("cut " + std::to_string(k + 1));
            const Cut& c = v.cuts[k];
            knifeToLine();
            tapKnife();
            EXPECT_EQ(b.*v.count, k + 1);
            // Down and up twice at the line's x: 0.1 s to 270, 0.2 s to 240 (the tap took
            // two frames).
            seconds(0.07f);
            EXPECT_TRUE(near(b.knife_in_hand->position(), pt(c.chopX, 270), 1.5f));
            seconds(0.5f);
            EXPECT_TRUE(near(b.knife_in_hand->position(), pt(c.chopX, 240), 1.5f));
            EXPECT_TRUE(near((b.*v.slices)[k]->position(), pt(-100, -100)));
            seconds(0.45f);
            EXPECT_EQ((b.*v.onBoard)->picture(), c.picture);
            EXPECT_TRUE(near((b.*v.slices)[k]->position(), pt(c.sliceX, 269)));
            if (k < 4) {
                EXPECT_TRUE(near(b.guide_line->position(), pt(c.lineX, c.lineY)));
                EXPECT_FALSE(b.knife.cut_running);
            }
        }
        // After the fifth: the vegetable and the line leave, the knife springs home.
        EXPECT_TRUE(b.knife.knife_on_line);
        EXPECT_TRUE(b.knife.cut_running);
        EXPECT_LT((b.*v.onBoard)->position().x, -500);
        EXPECT_LT(b.guide_line->position().x, -500);
        EXPECT_EQ(b.knife_in_hand->opacity(), 0);
        EXPECT_EQ(b.knife_at_rest->opacity(), 255);
        seconds(0.6f);
        EXPECT_TRUE(near(b.knife_in_hand->position(), pt(110, 251)));
        EXPECT_TRUE(near((b.*v.slices)[4]->position(), pt(510, 269)));
        seconds(0.5f);
        for (auto& slice : b.*v.slices) EXPECT_LT(slice->position().x, -500);
    }
}

TEST_F(BoardTest, AfterTheOnionTheHandPointsAtTheTomatoAndTheKnifeCannotCut) {
    landOnion();
    for (int k = 0; k < 5; ++k) cut();
    EXPECT_FALSE(board->onion_finished);
    seconds(0.9f);
    EXPECT_FALSE(board->onion_finished);
    seconds(0.1f);
    EXPECT_TRUE(board->onion_finished);
    EXPECT_FALSE(board->onion_cutting);
    EXPECT_TRUE(near(board->hand->position(), pt(578, 650)));
    EXPECT_GT(board->hand->numberOfRunningActions(), 0u);

    // The resting knife still shows the knife in hand, which neither follows nor cuts.
    down(110, 251);
    EXPECT_EQ(board->knife_in_hand->opacity(), 255);
    EXPECT_EQ(board->knife_at_rest->opacity(), 0);
    EXPECT_TRUE(near(board->hand->position(), {-10000, -1000}));
    move(400, 300);
    EXPECT_TRUE(near(board->knife_in_hand->position(), pt(110, 251)));
    up(400, 300);
    EXPECT_EQ(board->knife_in_hand->opacity(), 255);
    tap(110, 251);
    seconds(1.1f);
    EXPECT_EQ(board->onion_cut_count, 5);
    EXPECT_EQ(board->tomato_cut_count, 0);
    EXPECT_EQ(effects(kCut), 5);

    // The tomato's landing frees the knife again.
    landTomato();
    EXPECT_FALSE(board->knife.knife_held);
    EXPECT_FALSE(board->knife.knife_on_line);
    EXPECT_FALSE(board->knife.cut_running);
    cut();
    EXPECT_EQ(board->tomato_cut_count, 1);
    EXPECT_EQ(board->onion_cut_count, 5);
}

TEST_F(BoardTest, NextOnlyWhenBothAreCutThenTheAssembly) {
    tap(972, 606);
    frames(1);
    EXPECT_EQ(runningName(), "Phase2_Burger_View");
    EXPECT_EQ(Phase_Selection, 2);
    EXPECT_TRUE(board->panel->is_panel_closed);

    finishBoth();
    EXPECT_EQ(board->next_button->opacity(), 255);
    EXPECT_TRUE(board->panel->is_panel_open);
    EXPECT_FALSE(board->tomato_cutting);
    EXPECT_TRUE(near(board->hand->position(), pt(980, 546)));
    EXPECT_FLOAT_EQ(board->hand->rotation(), 0);
    const int clicks = effects(kClick);
    tap(972, 606);
    EXPECT_EQ(effects(kClick), clicks + 1);
    EXPECT_TRUE(board->panel->is_panel_closed);
    EXPECT_TRUE(near(board->hand->position(), {-10000, -1000}));
    frames(1);
    EXPECT_EQ(runningName(), "Phase2_Burger_View1");
}

TEST_F(BoardTest, SoundOffSilencesEveryEffect) {
    sound = 0;
    finishBoth();
    tap(972, 606);
    EXPECT_EQ(board->onion_cut_count, 5);
    EXPECT_EQ(board->tomato_cut_count, 5);
    EXPECT_EQ(effects(), 0);
}

// The panel of the board is the board's own: another board built later takes st1, and a
// board built and thrown away on the same touch leaves st1 empty.
TEST_F(BoardTest, TheBoardOpensAndGathersOnlyItsOwnPanel) {
    landOnion();
    cutAll();
    landTomato();
    for (int k = 0; k < 4; ++k) cut();
    {
        auto discarded = makeScreen("Phase2_Burger_View");
        ASSERT_TRUE(discarded);
    }
    EXPECT_TRUE(st1.expired());
    auto otherScene = makeScreen("Phase2_Burger_View");
    auto other = std::dynamic_pointer_cast<Board>(otherScene->children().front());
    ASSERT_EQ(st1.lock(), other->panel);
    cut();
    seconds(1.1f);
    EXPECT_TRUE(board->panel->is_panel_open);
    EXPECT_TRUE(other->panel->is_panel_closed);
    tap(972, 606);
    EXPECT_TRUE(board->panel->is_panel_closed);
    EXPECT_TRUE(other->panel->is_panel_closed);
}

// A restart from the panel while a cut is showing: the old board's callbacks die with it,
// and even called by hand they reach the old board's panel and hand only.
TEST_F(BoardTest, RestartWhileACutIsPendingLeavesTheNewBoardAlone) {
    landOnion();
    cutAll();
    landTomato();
    for (int k = 0; k < 4; ++k) cut();
    knifeToLine();
    tapKnife();
    ASSERT_TRUE(board->knife.cut_running);
    tap(81, 606);
    ASSERT_TRUE(board->panel->is_panel_open);
    seconds(0.15f);
    tap(81, 358);
    frames(1);
    auto fresh = running<Board>();
    ASSERT_TRUE(fresh);
    ASSERT_NE(fresh, board);
    EXPECT_EQ(st1.lock(), fresh->panel);
    seconds(2.5f);
    EXPECT_EQ(board->tomato_cut_count, 5);
    EXPECT_EQ(board->next_button->opacity(), 0);
    board->tomato_action(0);
    board->tomato_action2(0);
    EXPECT_EQ(board->next_button->opacity(), 255);
    EXPECT_TRUE(near(board->hand->position(), pt(980, 546)));
    EXPECT_TRUE(fresh->panel->is_panel_closed);
    EXPECT_EQ(fresh->next_button->opacity(), 0);
    EXPECT_GT(fresh->hand->numberOfRunningActions(), 0u);
    EXPECT_FALSE(near(fresh->hand->position(), pt(980, 546), 5));
    EXPECT_EQ(fresh->tomato_cut_count, 0);
    EXPECT_EQ(Phase_Selection, 2);
}

}  // namespace
}  // namespace burger_test

// The onion chopping: eight cuts in two passes from one table, the knife picked up again
// between them, the knife stopping at the mark, no cut while one shows, the next button
// only at the end, and a superseded scene that cannot move a newer scene's hand.
#include <string>

#include "dishes/tikki/Phase5_Salmon_Tikki_View.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View1.h"
#include "dishes/tikki/tikki_state.h"
#include "tests/dishes/tikki/tikki_fixture.h"

namespace tikki_test {
namespace {

using Chopping = Phase5_Salmon_Tikki_View1;
constexpr const char* kCut = "Onion and tomato cut.mp3";

class OnionTest : public TikkiTest {
protected:
    void SetUp() override {
        TikkiTest::SetUp();
        start("Phase5_Salmon_Tikki_View1");
        view = running<Chopping>();
        ASSERT_TRUE(view);
    }
    kk::Ref<Chopping> view;
};

TEST_F(OnionTest, EightCutsInTwoPasses) {
    struct Row {
        float knifeX, knifeY;  // where the knife is touched to bring it to the mark
        const char* onion;     // the whole onion's picture after the cut (null: off the board)
        const char* sliced;    // the sliced onion's picture after the cut
        float markX;           // the mark's place after the cut (0: off the board)
        int placed;            // the piece placed (index in the scene's pieces)
        float placedX, placedY;
    };
    const Row rows[8] = {
        {110, 251, "phse2_2.png", "Phase5_Tool-1_onion_cuts_2.png", 561, 0, 703, 269},
        {595, 250, "phase2_3.png", "Phase5_Tool-1_onion_cuts_2.png", 519, 1, 650, 269},
        {579, 250, "phase2_4.png", "Phase5_Tool-1_onion_cuts_2.png", 483, 2, 600, 269},
        {528, 250, "phase2_5.png", "Phase5_Tool-1_onion_cuts_2.png", 438, 3, 550, 269},
        {508, 250, "phase2_6.png", "Phase5_Tool-1_onion_cuts_2.png", 0, 4, 510, 269},
        {110, 251, nullptr, "Phase5_Tool-1_onion_cuts_3.png", 549, 5 + 3, 693, 174},
        {567, 230, nullptr, "Phase5_Tool-1_onion_cuts_1.png", 542, 9 + 3, 630, 174},
        {549, 230, nullptr, "Phase5_Tool-1_onion_cuts_1.png", 0, 13 + 3, 590, 174},
    };
    float markX = 598, markY = 276;
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE("cut " + std::to_string(c + 1));
        const Row& row = rows[c];
        EXPECT_FALSE(view->knife.knife_on_line);
        cutAt(row.knifeX, row.knifeY, markX, markY);
        EXPECT_EQ(view->cut_count, c + 1);
        EXPECT_EQ(effects(kCut), c + 1);
        if (row.onion) {
            EXPECT_EQ(view->onion->picture(), row.onion);
        } else {
            EXPECT_TRUE(near(view->onion->position(), {-1000, -1000}));
        }
        EXPECT_EQ(view->sliced_onion->picture(), row.sliced);
        EXPECT_TRUE(near(view->pieces[row.placed]->position(), pt(row.placedX, row.placedY)));
        if (row.markX > 0) {
            EXPECT_TRUE(near(view->knife.mark->position(), pt(row.markX, 276)));
            EXPECT_TRUE(near(view->knife.guide->position(), pt(row.markX, 266)));
            markX = row.markX;
        } else {
            EXPECT_TRUE(near(view->knife.mark->position(), {-1000, -1000}));
        }
        if (c == 4) {
            // The first pass is over: the knife is back at rest, and a second later the
            // slices go, the sliced onion shows and the mark waits for the knife again.
            EXPECT_EQ(view->knife.rest->opacity(), 255);
            EXPECT_EQ(view->sliced_onion->opacity(), 0);
            seconds(1.1f);
            EXPECT_EQ(view->sliced_onion->opacity(), 255);
            for (int s = 0; s < 5; ++s)
                EXPECT_TRUE(near(view->pieces[s]->position(), {-1000, -1000}));
            EXPECT_TRUE(near(view->knife.mark->position(), pt(570, 277)));
            EXPECT_FALSE(view->knife.knife_held);
            markX = 570, markY = 277;
        }
        EXPECT_EQ(view->next_button->opacity(), c == 7 ? 255 : 0);
    }
    // The fourth copy of each small piece is never shown.
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_TRUE(near(view->pieces[5 + 12 + kind]->position(), pt(-1000, -1000)));
    EXPECT_TRUE(view->onion_done);
    kk::Sprite& hand = *view->hub->panel_hand;
    EXPECT_TRUE(near(hand.position(), pt(980, 540)));
    EXPECT_EQ(hand.rotation(), 0);

    // Locked: the resting knife and the knife in hand no longer react.
    const int clicks = effects("Selection button.mp3");
    tap(110, 251);
    tap(549, 230);
    seconds(1.1f);
    EXPECT_EQ(effects("Selection button.mp3"), clicks);
    EXPECT_EQ(view->cut_count, 8);
    tap(972, 606);
    frames(1);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View");
    EXPECT_EQ(tikki_panel_selection, 2);
}

TEST_F(OnionTest, TheKnifeStopsAtTheMarkAndCutsOncePerCut) {
    // Before it is picked up, a drag moves nothing and touches elsewhere do nothing.
    const kk::Vec2 knifeHome = view->knife.knife->position();
    drag(300, 400, 560, 276);
    tap(518, 265);
    EXPECT_TRUE(near(view->knife.knife->position(), knifeHome));
    EXPECT_EQ(effects(), 0);

    // Picked up, it follows the finger until its box touches the mark, then stays.
    down(110, 251);
    move(300, 260);
    EXPECT_TRUE(near(view->knife.knife->position(), pt(300, 260)));
    EXPECT_EQ(view->knife.guide->opacity(), 255);
    move(560, 276);
    EXPECT_TRUE(view->knife.knife_on_line);
    move(800, 500);
    up(800, 500);
    EXPECT_TRUE(near(view->knife.knife->position(), pt(560, 276)));

    // A tap on the knife in hand cuts; taps in the second that follows do nothing.
    tap(560, 276);
    tap(595, 250);
    seconds(0.5f);
    tap(595, 250);
    EXPECT_EQ(view->cut_count, 1);
    EXPECT_EQ(effects(kCut), 1);
    seconds(0.6f);
    EXPECT_FALSE(view->knife.knife_on_line);
}

// The knife picked up in the second between the fifth cut and the second pass is put down
// when the pass starts; touching its place picks it up again.
TEST_F(OnionTest, PickingUpBeforeTheSecondPassIsUndone) {
    for (const float* c : {(const float[]){110, 251, 598, 276}, (const float[]){595, 250, 561, 276},
                           (const float[]){579, 250, 519, 276}, (const float[]){528, 250, 483, 276},
                           (const float[]){508, 250, 438, 276}})
        cutAt(c[0], c[1], c[2], c[3]);
    tap(110, 251);
    EXPECT_TRUE(view->knife.knife_held);
    seconds(1.1f);
    EXPECT_FALSE(view->knife.knife_held);
    drag(300, 300, 530, 277);
    EXPECT_FALSE(view->knife.knife_on_line);
    cutAt(110, 251, 570, 277);
    EXPECT_EQ(view->cut_count, 6);
}

TEST_F(OnionTest, SilentWithSoundOffAndTheSameCuts) {
    sound = 0;
    chopOnion();
    EXPECT_EQ(view->cut_count, 8);
    EXPECT_EQ(view->next_button->opacity(), 255);
    tap(972, 606);
    frames(1);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View");
    EXPECT_EQ(effects(), 0);
}

// A chopping scene built later (its kitchen written to the game-wide handle) is never
// reached from this one: this scene's last cut moves only its own kitchen's hand.
TEST_F(OnionTest, ASupersededSceneMovesOnlyItsOwnHand) {
    auto newer = Chopping::create();
    ASSERT_TRUE(newer);
    ASSERT_EQ(tiki.lock(), newer->hub);
    const kk::Vec2 newerHand = newer->hub->panel_hand->position();
    chopOnion();
    EXPECT_TRUE(near(view->hub->panel_hand->position(), pt(980, 540)));
    EXPECT_TRUE(near(newer->hub->panel_hand->position(), newerHand));
    EXPECT_EQ(newer->hub->panel_hand->rotation(), -90);
}

}  // namespace
}  // namespace tikki_test

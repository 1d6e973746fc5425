// The mixing: a finger that follows the hand's demonstration lands the plate at every
// window size; the twenty onion pieces' timing; the plate's later touches; the next button
// only once the pieces are in.
#include <string>

#include "dishes/tikki/Phase5_Salmon_Tikki_View3.h"
#include "dishes/tikki/tikki_state.h"
#include "tests/dishes/tikki/tikki_fixture.h"

namespace tikki_test {
namespace {

using Mixing = Phase5_Salmon_Tikki_View3;

class MixingTest : public TikkiTest {
protected:
    void SetUp() override {
        TikkiTest::SetUp();
        tikki_panel_selection = 3;
        start("Phase5_Salmon_Tikki_View3");
        view = running<Mixing>();
        ASSERT_TRUE(view);
    }
    kk::Ref<Mixing> view;
};

// The plate lands when the probe, 200 screen points left of the finger, meets the drop
// target over the bowl: the demonstration must end where a finger does that.
TEST_F(MixingTest, TheHandsWayLandsThePlateAtEverySize) {
    for (const kk::Size size : {kk::Size(1024, 768), kk::Size(1280, 720), kk::Size(2048, 1536)}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        kk::HeadlessBackend screen{size};
        fresh();
        director().setBackend(&screen);
        start("Phase5_Salmon_Tikki_View3");
        auto mixing = running<Mixing>();
        const kk::Size s = screen.screenSize();
        auto toScreen = [&](kk::Vec2 p) {
            return kk::Vec2{p.x * s.width / 1024, p.y * s.height / 768};
        };
        // Where the hand's demonstration ends (it is there after 1.1 s of its round).
        seconds(1.1f);
        const kk::Vec2 endOnScreen = mixing->hand->position();
        const kk::Vec2 end{endOnScreen.x * 1024 / s.width, endOnScreen.y * 768 / s.height};
        EXPECT_TRUE(mixing->hand->isVisible());

        const kk::Vec2 start{609, 249};
        director().touchBegan(0, toScreen(start));
        frames(1);
        for (int k = 1; k <= 20; ++k) {
            director().touchMoved(0, toScreen(start + (end - start) * (k / 20.0f)));
            frames(1);
        }
        director().touchEnded(0, toScreen(end));
        frames(1);
        EXPECT_TRUE(mixing->plate_emptied);
        EXPECT_EQ(mixing->plate->picture(), "phse5_Tool-3_plate.png");
        director().setBackend(&backend);
    }
}

TEST_F(MixingTest, OnionPiecesArriveByTheirTable) {
    // Seconds each piece takes, by kind and entry 1 to 5.
    const float slide[4][5] = {{1.1f, 2.1f, 3.1f, 4.1f, 5.1f},
                               {4, 3, 2, 1, 0},
                               {1, 2, 3, 4, 5},
                               {0.3f, 1.3f, 2.3f, 3.3f, 4.3f}};
    // The drag stops on the move that drops the plate; the slides start there.
    down(609, 249);
    for (int k = 1; k <= 20 && !view->plate_emptied; ++k) {
        director().touchMoved(0, pt(609 - 18 * k / 20.0f, 249 + 191 * k / 20.0f));
    }
    ASSERT_TRUE(view->plate_emptied);
    float arrived[4][6] = {};
    const float frame = static_cast<float>(director().animationInterval());
    for (int f = 0; f <= 320; ++f) {
        for (int kind = 0; kind < 4; ++kind)
            for (int i = 1; i <= 5; ++i)
                if (arrived[kind][i] == 0 &&
                    view->onion_pieces[kind][i]->position() == view->onion_piece_points[kind][i])
                    arrived[kind][i] = f * frame + (f == 0 ? -1 : 0);  // -1: already there
        frames(1);
    }
    for (int kind = 0; kind < 4; ++kind)
        for (int i = 1; i <= 5; ++i) {
            SCOPED_TRACE("kind " + std::to_string(kind + 1) + ", entry " + std::to_string(i));
            // Moves are stepped by the frame after the drop: a piece arrives within a frame
            // of its time; the zero-length move arrives with the first frame.
            EXPECT_NEAR(arrived[kind][i], slide[kind][i - 1], 1.5f * frame);
        }
    // Five seconds after the drop the plate goes and the next button shows.
    EXPECT_EQ(view->plate->opacity(), 0);
    EXPECT_EQ(view->next_button->opacity(), 255);
    EXPECT_TRUE(near(view->hand->position(), pt(980, 546)));
}

TEST_F(MixingTest, ThePlateKeepsAnsweringLater) {
    // Taken, the plate lies where it was until the finger moves; then it is held by the
    // middle of its right edge, at the finger. Let go away from the bowl, it stays; since
    // it is still held, the next drag, wherever it starts, pulls it to the finger again.
    const kk::Rect before = view->plate->boundingBox();
    down(609, 249);
    EXPECT_TRUE(near(view->plate->boundingBox().origin, before.origin));
    for (const kk::Vec2& p : {kk::Vec2{700, 280}, kk::Vec2{800, 300}}) {
        move(p.x, p.y);
        const kk::Rect box = view->plate->boundingBox();
        EXPECT_TRUE(near({box.maxX(), box.midY()}, pt(p.x, p.y)));
    }
    up(800, 300);
    EXPECT_TRUE(view->plate_held);
    drag(100, 100, 150, 120);
    const kk::Rect box = view->plate->boundingBox();
    EXPECT_TRUE(near({box.maxX(), box.midY()}, pt(150, 120)));
    EXPECT_FALSE(view->plate_emptied);
    tap(972, 606);  // the next button is not shown yet
    frames(1);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View3");

    drag(150, 120, 591, 440);
    ASSERT_TRUE(view->plate_emptied);
    seconds(5.1f);
    ASSERT_EQ(view->next_button->opacity(), 255);
    // Emptied and hidden, the plate no longer answers: the hand stays at next.
    const int clicks = effects("Selection button.mp3");
    tap(590, 410);
    EXPECT_EQ(effects("Selection button.mp3"), clicks);
    EXPECT_TRUE(near(view->hand->position(), pt(980, 546)));
    EXPECT_TRUE(near(view->plate->position(), pt(609, 410)));
    tap(972, 606);
    frames(1);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View4");
    EXPECT_EQ(tikki_panel_selection, 3);
}

}  // namespace
}  // namespace tikki_test

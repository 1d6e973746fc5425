// The pointing hand is a picture like the others: the same size and fingertip in design
// units on every screen, at any turn and through its pulse, drawn over what it points at.
// And what a touch reaches: a tap near a shown hand's fingertip counts for what it points
// at, a margin never takes a touch from a piece drawn there, a drop near where the hand's
// sweep ends lands.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/scene_helpers.h"
#include "dishes/common/tap_mixing.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View2.h"
#include "dishes/tikki/tikki_state.h"
#include "engine/draw_list.h"
#include "engine/scene_query.h"
#include "tests/support/hand_reader.h"

namespace {

class PointingHandTest : public hand_test::HandReader {
protected:
    // The hand's box in design units, frame by frame over a whole pulse: its least and its
    // largest, and its fingertip's place when it is least (between two pulses).
    struct Seen {
        kk::Size least{1e9f, 1e9f}, largest{0, 0};
        kk::Vec2 tip;
    };
    Seen watchThePulse() {
        Seen seen;
        for (int f = 0; f < 40; ++f) {
            frames(1);
            std::vector<kk::ShownPicture> shown;
            kk::shownPictures(*director().runningScene(), backend.screenSize(), shown);
            for (const auto& p : shown) {
                if (p.sprite->picture() != kHandPicture)
                    continue;
                const kk::Vec2 lo = design({p.box.minX(), p.box.minY()});
                const kk::Vec2 hi = design({p.box.maxX(), p.box.maxY()});
                const kk::Size s(hi.x - lo.x, hi.y - lo.y);
                if (s.height < seen.least.height) {
                    seen.least = s;
                    seen.tip = {(lo.x + hi.x) / 2, lo.y};  // it points down
                }
                seen.largest.width = std::max(seen.largest.width, s.width);
                seen.largest.height = std::max(seen.largest.height, s.height);
            }
        }
        return seen;
    }
};

const kk::Size kScreens[] = {{1024, 768},  {1400, 1050}, {1920, 1080}, {2048, 1536},
                             {3072, 2304}, {1280, 720},  {844, 390}};

TEST_F(PointingHandTest, KeepsItsDesignSizeAndFingertipOnEveryScreen) {
    for (const kk::Size& size : kScreens) {
        SCOPED_TRACE(sizeName(size));
        onScreen(size);
        // The softy's stirring: the hand points down at the batter from (501, 500).
        start("Phase_4_Softy_Cup_View4");
        const Seen seen = watchThePulse();
        EXPECT_NEAR(seen.least.width, 80, 0.5f);
        EXPECT_NEAR(seen.least.height, 100, 0.5f);
        EXPECT_NEAR(seen.largest.height, 110, 1.0f);
        EXPECT_NEAR(seen.tip.x, 501, 0.5f);
        EXPECT_NEAR(seen.tip.y, 450, 0.5f);
        // Turned a quarter, it is as wide as it was high, on a stretched screen too.
        auto turned = makeHand();
        turned->setRotation(-90);
        const kk::Rect box = turned->boundingBox();
        EXPECT_NEAR(box.size.width * 1024 / size.width, 100, 0.5f);
        EXPECT_NEAR(box.size.height * 768 / size.height, 80, 0.5f);
    }
}

TEST_F(PointingHandTest, IsDrawnOverEverythingOfItsScene) {
    // The kitchen's hand lies in the kitchen layer under the step's pictures; drawn last.
    for (const kk::Size& size : {kk::Size(1024, 768), kk::Size(1280, 720)}) {
        SCOPED_TRACE(sizeName(size));
        onScreen(size);
        start("Phase_4_Softy_Cup_View4");
        std::vector<kk::DrawItem> items;
        director().collectDrawItems(items);
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.back().picture.name(), kHandPicture);
    }
}

// Fingertips on the top edge of what they point at: a child's tap lands 25 units above.
TEST_F(PointingHandTest, ATapNearTheFingertipAnswers) {
    struct Row {
        const char* what;
        std::function<void()> setUp;
        const char* scene;
        std::function<bool()> answered;
    };
    auto clicked = [this] { return !audio.calls.empty(); };
    const std::vector<Row> rows = {
        {"the tikki knife", [] { tikki_panel_selection = 1; }, "Phase5_Salmon_Tikki_View1",
         clicked},
        {"the stove knob", [] { tikki_panel_selection = 4; }, "Phase5_Salmon_Tikki_View5", clicked},
        {"the cake's stirring", [] {}, "Phase3_Cacke_View2",
         [this] { return layer<TapMixing>() && layer<TapMixing>()->mix_count == 1; }},
    };
    for (const kk::Size& size : {kk::Size(1024, 768), kk::Size(1280, 720), kk::Size(844, 390)}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(sizeName(size) + ": " + row.what);
            onScreen(size);
            row.setUp();
            start(row.scene);
            ASSERT_GE(waitForHand(5), 0);
            seconds(0.5f);
            const kk::Sprite* hand = shownHand();
            ASSERT_TRUE(hand);
            const kk::Vec2 tip = fingertip(*hand);
            audio.calls.clear();
            tap(tip.x, tip.y + 25);
            EXPECT_TRUE(row.answered());
        }
    }
}

TEST_F(PointingHandTest, AMarginNeverTakesATouchFromAPieceDrawnThere) {
    // Home at 16:9: the play button's margin reaches over the drawn more button.
    for (const kk::Size& size : {kk::Size(1024, 768), kk::Size(1280, 720), kk::Size(1366, 768)}) {
        SCOPED_TRACE(sizeName(size));
        onScreen(size);
        start("Home_Screen");
        tap(509, 176);
        seconds(1.5f);
        EXPECT_EQ(runningName(), "Home_Screen");
        tap(509, 290);  // beside play, on nothing else: play
        seconds(1.5f);
        EXPECT_EQ(runningName(), "Level_Screen");
    }
}

TEST_F(PointingHandTest, TheSalmonLandsNearWhereTheSweepEnds) {
    // The sweep ends with the fingertip at (631, 538), turned down into the mouth.
    const kk::Vec2 lets[] = {{631, 538}, {631, 558}, {611, 538}, {640, 510}};
    for (const kk::Size& size : {kk::Size(1024, 768), kk::Size(1280, 720), kk::Size(844, 390)}) {
        for (const kk::Vec2& at : lets) {
            SCOPED_TRACE(sizeName(size) + " at " + std::to_string(at.x) + ", " +
                         std::to_string(at.y));
            onScreen(size);
            tikki_panel_selection = 2;
            start("Phase5_Salmon_Tikki_View2");
            auto* grinder = layer<Phase5_Salmon_Tikki_View2>();
            ASSERT_TRUE(grinder);
            drag(897, 372, at.x, at.y);
            EXPECT_TRUE(grinder->salmon_in_grinder);
        }
    }
}

}  // namespace

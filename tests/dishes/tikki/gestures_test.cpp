// A child who follows the hand through the whole tikki, on a 4:3 and a 16:9 screen: taps
// on the middle of the button or of the thing to touch, drags from the middle of the thing
// to move to where the hand's sweep ends (under the hand's middle, or under its fingertip)
// or, for the knife, to the middle of the cutting mark. Every step must complete.
#include <cmath>
#include <string>

#include "dishes/tikki/Phase5_Salmon_Tikki_View.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View1.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View2.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View3.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View4.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View5.h"
#include "dishes/tikki/tikki_state.h"
#include "tests/dishes/tikki/tikki_fixture.h"

namespace tikki_test {
namespace {

class GesturesTest : public TikkiTest {
protected:
    // The middle of a node's box, in design points.
    kk::Vec2 middle(const kk::Node& n) const {
        const kk::Rect b = n.boundingBox();
        return design({b.midX(), b.midY()});
    }
    void tapMiddle(const kk::Node& n) {
        const kk::Vec2 m = middle(n);
        tap(m.x, m.y);
    }
    void dragTo(const kk::Node& n, kk::Vec2 to) {
        const kk::Vec2 m = middle(n);
        drag(m.x, m.y, to.x, to.y);
    }
    // Where the hand's sweep ends: the last place it shows before it hides, followed frame
    // by frame; at its fingertip, half its height further along where it points.
    kk::Vec2 sweepEnd(const kk::Node& hand, bool fingertip) {
        kk::Vec2 end{-1, -1};
        float angle = 0;
        auto onScreen = [&] {
            const kk::Vec2 p = design(hand.position());
            return hand.isVisible() && p.x > 0 && p.x < 1024 && p.y > 0 && p.y < 768;
        };
        for (int f = 0; f < 300 && !onScreen(); ++f) frames(1);
        for (int f = 0; f < 300 && onScreen(); ++f) {
            end = design(hand.position());
            angle = hand.rotation();
            frames(1);
        }
        EXPECT_GT(end.x, 0) << "no hint";
        if (fingertip) {
            const float r = angle * 3.14159265f / 180;
            end = {end.x + 50 * std::sin(r), end.y + 50 * std::cos(r)};
        }
        return end;
    }
    // The hub's tool that the hand pulses under.
    void openTool(int t) {
        auto hub = running<Phase5_Salmon_Tikki_View>();
        ASSERT_TRUE(hub);
        ASSERT_EQ(tikki_panel_selection, t);
        tapMiddle(*hub->tools[t]);
        frames(1);
    }
};

TEST_F(GesturesTest, TheWholeDishFollowingTheHand) {
    for (const kk::Size size : {kk::Size(1024, 768), kk::Size(1280, 720)}) {
        for (bool fingertip : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) +
                         (fingertip ? " fingertip" : " middle of the hand"));
            backend = kk::HeadlessBackend(size);
            fresh();
            lockscene = 3;
            start("Level_Screen");
            tap(451, 394);
            seconds(1.1f);

            openTool(1);
            auto chopping = running<Phase5_Salmon_Tikki_View1>();
            ASSERT_TRUE(chopping);
            for (int cut = 1; cut <= 8; ++cut) {
                SCOPED_TRACE("cut " + std::to_string(cut));
                cutting::KnifeCutting& k = chopping->knife;
                const kk::Sprite& from = k.knife_held ? *k.knife : *k.rest;
                dragTo(from, middle(*k.mark));
                ASSERT_TRUE(k.knife_on_line);
                tapMiddle(*k.knife);
                ASSERT_EQ(chopping->cut_count, cut);
                seconds(cut == 5 ? 2.2f : 1.1f);
            }
            tapMiddle(*chopping->next_button);
            frames(1);
            ASSERT_EQ(runningName(), "Phase5_Salmon_Tikki_View");

            openTool(2);
            auto grinder = running<Phase5_Salmon_Tikki_View2>();
            ASSERT_TRUE(grinder);
            dragTo(*grinder->salmon, sweepEnd(*grinder->hand, fingertip));
            ASSERT_TRUE(grinder->salmon_in_grinder);
            for (int press = 1; press <= 25; ++press) {
                tapMiddle(*grinder->handle);
                seconds(0.4f);
                ASSERT_EQ(grinder->grind_count, press);
            }
            tapMiddle(*grinder->next_button);
            frames(1);
            ASSERT_EQ(tikki_panel_selection, 3);

            openTool(3);
            auto mixing = running<Phase5_Salmon_Tikki_View3>();
            ASSERT_TRUE(mixing);
            dragTo(*mixing->plate, sweepEnd(*mixing->hand, fingertip));
            ASSERT_TRUE(mixing->plate_emptied);
            seconds(5.1f);
            tapMiddle(*mixing->next_button);
            frames(1);

            auto shaping = running<Phase5_Salmon_Tikki_View4>();
            ASSERT_TRUE(shaping);
            tapMiddle(*shaping->shaping_hand);
            seconds(4.1f);
            tapMiddle(*shaping->next_button);
            frames(1);
            ASSERT_EQ(tikki_panel_selection, 4);

            openTool(4);
            auto stove = running<Phase5_Salmon_Tikki_View5>();
            ASSERT_TRUE(stove);
            tapMiddle(*stove->on_knob);
            ASSERT_TRUE(stove->stove_on);
            tapMiddle(*stove->pan_target);
            seconds(3.1f);
            ASSERT_TRUE(stove->tikki_fried);
            tapMiddle(*stove->off_knob);
            tapMiddle(*stove->next_button);
            frames(1);
            ASSERT_EQ(runningName(), "Phase5_Salmon_Tikki_View6");
            tap(972, 606);
            seconds(1.1f);
            EXPECT_EQ(runningName(), "Level_Screen");
            EXPECT_EQ(lockscene, 4);
        }
    }
}

}  // namespace
}  // namespace tikki_test

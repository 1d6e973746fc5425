// A small child follows only the hand: a tap where its fingertip is, a drag from where its
// sweep starts to where it ends, a drop where it pulses while something is carried, and a
// wait when it sees no hand. One row per step of the tikki: the gesture, and what must
// follow. Every row runs on a 4:3, a 16:9 and a phone's 19.5:9 screen.
#include <cmath>
#include <functional>
#include <string>

#include "dishes/tikki/Phase5_Salmon_Tikki_View1.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View2.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View3.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View4.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View5.h"
#include "tests/dishes/tikki/tikki_fixture.h"

namespace tikki_test {
namespace {

// Plays each tikki step by touching only where the drawn hand points. The helpers build on one
// another: shownHand searches the running scene, fingertip turns the found sprite into a point,
// and waitForHand and sweep step frames around those two. The tap and follow helpers turn the
// result into touches. The scene's own fields then tell whether the touch did its work.
class Guidance : public TikkiTest {
protected:
    // The hand drawn now on the screen, if any.
    const kk::Sprite* shownHand(const kk::Node& n, kk::Vec2 origin = {}) const {
        // An invisible parent hides its whole subtree, so the search stops here; opacity is tested
        // only on the hand sprite itself.
        if (!n.isVisible())
            return nullptr;
        if (auto* s = dynamic_cast<const kk::Sprite*>(&n)) {
            // Positions add up from the root and are turned into 1024x768 design points. A hand
            // parked off the screen, as sprites are at (-1000, -1000), thus counts as not shown.
            const kk::Vec2 p = design(origin + n.position());
            if (s->picture() == "hand.png" && s->opacity() > 0 && p.x > 0 && p.x < 1024 &&
                p.y > 0 && p.y < 768)
                return s;
        }
        for (const auto& c : n.children())
            if (auto* h = shownHand(*c, origin + n.position()))
                return h;
        return nullptr;
    }
    const kk::Sprite* hand() const { return shownHand(*director().runningScene()); }
    // Where a hand's fingertip points, in design points: half its height ahead of its middle.
    kk::Vec2 fingertip(const kk::Sprite& h) const {
        // Rotation runs clockwise in degrees from straight up: 0 gives an offset of (0, d), 180
        // gives (0, -d) and -90 gives (-d, 0). With scaleY 1, d is 50 screen points, added before
        // the conversion to design points.
        const float r = h.rotation() * 3.14159265f / 180, d = 50 * h.scaleY();
        return design(h.position() + kk::Vec2{d * std::sin(r), d * std::cos(r)});
    }
    // Waits up to `limit` seconds for a hand; the seconds it took (over the limit: none).
    float waitForHand(float limit) {
        // The hand is looked for before a frame is run, so one already showing gives 0. Callers
        // compare the result with the same limit, which is why a miss must return something
        // larger: waitForHand(5) then gives 6 and the check fails.
        const float frame = director().animationInterval();
        for (float t = 0; t <= limit; t += frame) {
            if (hand())
                return t;
            frames(1);
        }
        return limit + 1;
    }
    // The fingertip where the hand's sweep starts and where it ends, followed for a round.
    std::pair<kk::Vec2, kk::Vec2> sweep() {
        // Up to 300 frames are spent waiting for the hand, then up to 300 following it until it
        // hides. The start is the fingertip on the first frame seen, so a call in the middle of a
        // round starts from there. With no hand both points are (0, 0).
        for (int f = 0; f < 300 && !hand(); ++f) frames(1);
        const kk::Sprite* h = hand();
        if (!h)
            return {};
        const kk::Vec2 from = fingertip(*h);
        kk::Vec2 to = from;
        for (int f = 0; f < 300 && hand(); ++f) {
            // Overwritten on each frame the hand still shows, so the last value is where it was
            // just before vanishing.
            to = fingertip(*hand());
            frames(1);
        }
        return {from, to};
    }
    void tapTheFingertip() {
        // A failed ASSERT leaves only this helper, not the row that called it. When it passes, no
        // frame has run since the hand was seen, so the next line can dereference it.
        ASSERT_LE(waitForHand(5), 5.0f) << "no hand to follow";
        const kk::Vec2 p = fingertip(*hand());
        tap(p.x, p.y);
    }
    void followTheSweep() {
        const auto [from, to] = sweep();
        drag(from.x, from.y, to.x, to.y);
    }
    void reachThe(const char* name) {
        start(name);
        frames(1);
    }

    struct Row {
        const char* step;
        std::function<void()> play;
    };
    // An ASSERT that fails inside a row ends that row's lambda only; the remaining rows and sizes
    // still run.
    void runRows(const std::vector<Row>& rows) {
        for (const kk::Size size :
             {kk::Size(1024, 768), kk::Size(1280, 720), kk::Size(1560, 720)}) {
            for (const Row& row : rows) {
                SCOPED_TRACE(std::string(row.step) + " at " +
                             std::to_string(static_cast<int>(size.width)) + "x" +
                             std::to_string(static_cast<int>(size.height)));
                // The size must be in place before the row starts its scene, since the layout
                // depends on it. Assigning into the member keeps its address, which the director
                // holds.
                backend = kk::HeadlessBackend(size);
                fresh();
                row.play();
            }
        }
    }
};

TEST_F(Guidance, EveryStepOfTheTikkiFollowingTheHand) {
    using V1 = Phase5_Salmon_Tikki_View1;
    runRows({
        {"onion: the knife, the way to the mark and the cut, each after a wait",
         [this] {
             reachThe("Phase5_Salmon_Tikki_View1");
             tapTheFingertip();
             auto v = running<V1>();
             ASSERT_TRUE(v->knife.knife_held);
             EXPECT_LE(waitForHand(5), 5.0f) << "the hand shows the way to the mark";
             followTheSweep();
             ASSERT_TRUE(v->knife.knife_on_line);
             tapTheFingertip();
             EXPECT_EQ(v->cut_count, 1);
         }},
        {"onion: the second pass starts with a hand at the knife",
         [this] {
             reachThe("Phase5_Salmon_Tikki_View1");
             auto v = running<V1>();
             // The knife is tapped only when it is not already in hand. Each round then carries it
             // to the mark and cuts.
             for (int cut = 1; cut <= 5; ++cut) {
                 if (!v->knife.knife_held)
                     tapTheFingertip();
                 followTheSweep();
                 ASSERT_TRUE(v->knife.knife_on_line) << cut;
                 tapTheFingertip();
                 ASSERT_EQ(v->cut_count, cut);
                 // Outlasts the second after a cut during which further taps do not cut.
                 seconds(1.1f);
             }
             // The second pass begins a second after the fifth cut and puts the knife down. The
             // two waits make 2.2 s, leaving over a second for the hand to return.
             seconds(1.1f);
             ASSERT_TRUE(hand()) << "the knife must be picked up again";
             tapTheFingertip();
             EXPECT_TRUE(v->knife.knife_held);
         }},
        {"onion: the knife let go off the board, under the settings button, goes home",
         [this] {
             reachThe("Phase5_Salmon_Tikki_View1");
             // One touch picks the knife up at its resting place and releases it near the settings
             // button, which lies around (81, 606).
             drag(110, 251, 97, 620);
             auto v = running<V1>();
             EXPECT_FALSE(v->knife.knife_held);
             EXPECT_LE(waitForHand(0.5f), 0.5f);
             tapTheFingertip();
             followTheSweep();
             EXPECT_TRUE(v->knife.knife_on_line);
         }},
        {"grinder: the salmon dropped in the middle of the funnel goes in",
         [this] {
             reachThe("Phase5_Salmon_Tikki_View2");
             drag(897, 372, 528, 540);
             EXPECT_TRUE(running<Phase5_Salmon_Tikki_View2>()->salmon_in_grinder);
         }},
        {"grinder: the salmon let go short of the mouth, home with its hand at once, then in",
         [this] {
             reachThe("Phase5_Salmon_Tikki_View2");
             drag(897, 372, 700, 300);
             EXPECT_LE(waitForHand(0.1f), 0.1f);
             followTheSweep();
             EXPECT_TRUE(running<Phase5_Salmon_Tikki_View2>()->salmon_in_grinder);
             tapTheFingertip();
             EXPECT_EQ(running<Phase5_Salmon_Tikki_View2>()->grind_count, 1);
         }},
        {"mixing: the plate carried to where the hand pulses lands, and does not jump",
         [this] {
             reachThe("Phase5_Salmon_Tikki_View3");
             auto v = running<Phase5_Salmon_Tikki_View3>();
             const kk::Rect before = v->plate->boundingBox();
             down(609, 249);
             // Taking the plate must not snap it to the finger: its box stays where it was until
             // the first move.
             EXPECT_TRUE(near(v->plate->boundingBox().origin, before.origin));
             const kk::Vec2 drop = fingertip(*hand());
             // The plate lands during a move, not on release, so moving stops once it is emptied.
             // Each move covers a twentieth of the way: k = 10 is halfway between (609, 249) and
             // the drop point.
             for (int k = 1; k <= 20 && !v->plate_emptied; ++k)
                 move(609 + (drop.x - 609) * k / 20, 249 + (drop.y - 249) * k / 20);
             up(drop.x, drop.y);
             EXPECT_TRUE(v->plate_emptied);
         }},
        {"mixing: the plate taken where the demonstration starts lands where it ends",
         [this] {
             reachThe("Phase5_Salmon_Tikki_View3");
             followTheSweep();
             EXPECT_TRUE(running<Phase5_Salmon_Tikki_View3>()->plate_emptied);
         }},
        {"mixing: let go off the bowl, the way shows again from where the plate lies",
         [this] {
             reachThe("Phase5_Salmon_Tikki_View3");
             drag(609, 249, 800, 150);
             EXPECT_LE(waitForHand(0.1f), 0.1f);
             followTheSweep();
             EXPECT_TRUE(running<Phase5_Salmon_Tikki_View3>()->plate_emptied);
         }},
        {"shaping: the pulsing pointer itself is tapped",
         [this] {
             reachThe("Phase5_Salmon_Tikki_View4");
             // The middle of the sprite is touched here instead of its fingertip, as a child may
             // press the picture itself.
             const kk::Vec2 middle = design(hand()->position());
             tap(middle.x, middle.y);
             EXPECT_TRUE(running<Phase5_Salmon_Tikki_View4>()->shaping_started);
         }},
        {"stove: on, toss and off, each where the fingertip points",
         [this] {
             reachThe("Phase5_Salmon_Tikki_View5");
             auto v = running<Phase5_Salmon_Tikki_View5>();
             tapTheFingertip();
             ASSERT_TRUE(v->stove_on);
             tapTheFingertip();
             EXPECT_TRUE(v->tossing);
             // Frying ends about 3 s after the last toss; before that the knob does not switch
             // off.
             seconds(3.1f);
             tapTheFingertip();
             EXPECT_EQ(v->next_button->opacity(), 255);
         }},
    });
}

// Nowhere does the child wait more than 5 s without a hand once it stopped touching.
TEST_F(Guidance, TheHandComesBackWithinFiveSecondsOfAnyTouch) {
    // The touches at which the other tests pick up the knife, salmon and plate and light the
    // stove.
    const struct {
        const char* scene;
        float x, y;  // a touch that hides the hand or misses
    } touches[] = {
        {"Phase5_Salmon_Tikki_View1", 110, 251},
        {"Phase5_Salmon_Tikki_View2", 897, 372},
        {"Phase5_Salmon_Tikki_View3", 609, 249},
        {"Phase5_Salmon_Tikki_View5", 758, 155},
    };
    for (const auto& t : touches) {
        SCOPED_TRACE(t.scene);
        fresh();
        reachThe(t.scene);
        tap(t.x, t.y);
        // The count starts after the finger is lifted, and a hand that never hid passes at once
        // with 0.
        EXPECT_LE(waitForHand(5), 5.0f);
    }
}

}  // namespace
}  // namespace tikki_test

// The batter scene, for each dish that has one: a drag let go away from the bowl goes home
// and the drag hint comes back; the next button shows only once the last ingredient is in
// and leads to the mixing; every effect plays once in turn, and none with sound off.
#include <string>

#include "app/game_state.h"
#include "dishes/cake/Phase3_Cacke_View1.h"
#include "dishes/softy/Phase_4_Softy_Cup_View3.h"
#include "tests/support/batter_hands.h"
#include "tests/support/game_fixture.h"

namespace {

using game_test::near;
using Softy = Phase_4_Softy_Cup_View3;
using Cake = Phase3_Cacke_View1;
using Part = kk::Sprite* (*)(kk::Node&);
constexpr const char* kClick = "Selection button.mp3";

template <class View, kk::Ref<kk::Sprite> View::*P>
kk::Sprite* part(kk::Node& scene) {
    return (static_cast<View&>(scene).*P).get();
}
template <class View>
kk::Sprite* kitchenHand(kk::Node& scene) {
    return static_cast<View&>(scene).hub->panel_hand.get();
}
template <class View>
kk::Sprite* nextButtonOf(kk::Node& scene) {
    return static_cast<View&>(scene).next_button.get();
}
template <class View>
kk::Sprite* hintHandOf(kk::Node& scene) {
    return static_cast<View&>(scene).hint_hand.get();
}
template <class View, bool View::*Ready>
bool ready(kk::Node& scene) {
    return static_cast<View&>(scene).*Ready;
}

// A stage of the batter: an ingredient poured by a drag from home to `to`, then `wait`
// seconds; or the three eggs (no picture).
struct Stage {
    const char* name;
    float home[2], to[2];
    float wait;
    Part picture, marker;
};
// A child's miss: after the stages before `stage` (0-based), a drag let go short of the bowl.
struct Miss {
    const char* what;
    int stage;
    float from[2], to[2];
};
struct BatterCase {
    const char* name;
    const char* screen;
    const char* next;
    Stage stages[6];
    int count;
    float eggSpot[2];
    bool markerStays;  // a released marker stays where the finger left it
    Part hand, nextButton, hint;
    int flourPours, liquidPours;
    float handAtStart[2];  // the kitchen's hand on a fresh batter, at the flour
    Part flourInBowl;      // shown once the flour's pour is over
    bool (*afterFlourReady)(kk::Node&);
    Miss misses[6];
    int missCount;
};

#define KK_PARTS(View, picture, marker) &part<View, &View::picture>, &part<View, &View::marker>

const BatterCase kBatters[] = {
    {"softy",
     "Phase_4_Softy_Cup_View3",
     "Phase_4_Softy_Cup_View4",
     {{"flour", {722, 425}, {563, 539}, 2.6f, KK_PARTS(Softy, flour_packet, flour_marker)},
      {"sugar", {807, 354}, {625, 489}, 2.6f, KK_PARTS(Softy, suger_packet, suger_marker)},
      {"milk", {907, 316}, {602, 457}, 2.6f, KK_PARTS(Softy, milk_bottle, milk_marker)},
      {"eggs", {}, {}, 0, nullptr, nullptr},
      {"vanilla", {983, 223}, {602, 457}, 2.6f, KK_PARTS(Softy, vanila_bottle, vanila_marker)}},
     5,
     {478, 511},
     false,
     &kitchenHand<Softy>,
     &nextButtonOf<Softy>,
     &hintHandOf<Softy>,
     2,
     2,
     {717, 531},
     &part<Softy, &Softy::flour_in_bowl>,
     &ready<Softy, &Softy::suger_ready>,
     // Let go above the bowl, not over it (over it, it pours).
     {{"flour", 0, {722, 425}, {722, 600}},
      {"sugar", 1, {807, 354}, {807, 600}},
      {"milk", 2, {907, 316}, {907, 600}},
      {"egg", 3, {184, 403}, {250, 560}},
      {"vanilla", 4, {983, 223}, {983, 560}},
      {"a poured sugar", 5, {807, 354}, {807, 600}}},
     6},
    {"cake",
     "Phase3_Cacke_View1",
     "Phase3_Cacke_View2",
     {{"flour", {650, 435}, {457, 516}, 3.6f, KK_PARTS(Cake, flour_packet, flour_marker)},
      {"eggs", {}, {}, 0, nullptr, nullptr},
      {"sugar", {725, 373}, {565, 450}, 2.6f, KK_PARTS(Cake, suger_packet, suger_marker)},
      {"milk", {827, 362}, {457, 516}, 2.6f, KK_PARTS(Cake, milk_bottle, milk_marker)},
      {"cocoa", {897, 304}, {536, 487}, 3.6f, KK_PARTS(Cake, coco_jar, coco_marker)},
      {"vanilla", {983, 223}, {536, 487}, 3.6f, KK_PARTS(Cake, vanila_bottle, vanila_marker)}},
     6,
     {409, 459},
     true,
     &kitchenHand<Cake>,
     &nextButtonOf<Cake>,
     &hintHandOf<Cake>,
     2,
     3,
     {646, 548},
     &part<Cake, &Cake::flour_in_bowl_2>,
     &ready<Cake, &Cake::eggs_ready>,
     {{"flour", 0, {650, 435}, {650, 600}},
      {"egg", 1, {184, 403}, {250, 560}},
      {"a poured flour, tapped", 1, {650, 435}, {650, 435}},
      {"sugar", 2, {725, 373}, {725, 600}},
      {"vanilla", 5, {983, 223}, {983, 560}}},
     5},
};

class BatterSceneTest : public game_test::GameTest,
                        public ::testing::WithParamInterface<BatterCase> {
protected:
    void SetUp() override { fresh(); }
    void fresh() {
        GameTest::SetUp();
        start(GetParam().screen);
        scene = director().runningScene()->children().front();
        ASSERT_TRUE(scene);
    }
    kk::Sprite& hand() const { return *GetParam().hand(*scene); }
    kk::Sprite& nextButton() const { return *GetParam().nextButton(*scene); }

    // Everything before stage `k` (0-based) in.
    void reach(int k) {
        for (int s = 0; s < k; ++s) put(GetParam().stages[s]);
    }
    void put(const Stage& s) {
        if (s.picture) {
            drag(s.home[0], s.home[1], s.to[0], s.to[1]);
            seconds(s.wait);
            return;
        }
        // Each egg knocked on the rim, carried over the bowl, tapped open.
        static constexpr float kEggHomes[3][2] = {{184, 403}, {130, 343}, {91, 393}};
        const float* spot = GetParam().eggSpot;
        for (const auto& e : kEggHomes) {
            drag(e[0], e[1], 300, 330);
            drag(e[0], e[1], spot[0], spot[1]);
            tap(spot[0], spot[1]);
            seconds(1.6f);
        }
    }

    // Held, so that what it shows can be looked at after it is replaced.
    kk::Ref<kk::Node> scene;
};

TEST_P(BatterSceneTest, ReleasedDragGoesHomeAndTheHintComesBack) {
    const BatterCase& c = GetParam();
    for (int k = 0; k < c.count; ++k) {
        const Stage& s = c.stages[k];
        if (!s.picture)
            continue;
        SCOPED_TRACE(s.name);
        fresh();
        reach(k);
        audio.calls.clear();
        kk::Sprite& picture = *s.picture(*scene);
        kk::Sprite& marker = *s.marker(*scene);
        down(s.home[0], s.home[1]);
        EXPECT_EQ(effects(kClick), 1);
        EXPECT_LT(hand().position().x, 0);  // away while the child handles it
        move(s.home[0], 130);
        EXPECT_TRUE(near(picture.position(), pt(s.home[0], 130)));
        EXPECT_TRUE(near(marker.position(), pt(s.home[0], 130)));
        up(s.home[0], 130);
        EXPECT_TRUE(near(picture.position(), pt(s.home[0], s.home[1])));
        EXPECT_EQ(picture.opacity(), 255);
        EXPECT_TRUE(
            near(marker.position(), c.markerStays ? pt(s.home[0], 130) : pt(s.home[0], s.home[1])));
        // The sweep starts with the fingertip on the piece at home.
        EXPECT_TRUE(near(c.hint(*scene)->position(), pt(s.home[0], s.home[1] + 50)));
        // Picked up again, it pours.
        drag(s.home[0], s.home[1], s.to[0], s.to[1]);
        EXPECT_EQ(picture.opacity(), 0);
    }
}

TEST_P(BatterSceneTest, NextButtonOnlyOnceTheLastIsInThenTheMixing) {
    const BatterCase& c = GetParam();
    for (int k = 0; k < c.count; ++k) {
        SCOPED_TRACE(c.stages[k].name);
        tap(972, 606);
        frames(2);
        EXPECT_EQ(runningName(), c.screen);
        EXPECT_EQ(nextButton().opacity(), 0);
        put(c.stages[k]);
    }
    EXPECT_EQ(nextButton().opacity(), 255);
    EXPECT_TRUE(near(hand().position(), pt(980, 540)));
    EXPECT_FLOAT_EQ(hand().rotation(), 0);
    audio.calls.clear();
    down(972, 606);
    EXPECT_LT(hand().position().x, 0);
    up(972, 606);
    frames(1);
    EXPECT_EQ(effects(kClick), 1);
    EXPECT_EQ(runningName(), c.next);
}

TEST_P(BatterSceneTest, EveryEffectPlaysOnceInTurnAndNoneWithSoundOff) {
    const BatterCase& c = GetParam();
    for (int on : {1, 0}) {
        SCOPED_TRACE("sound " + std::to_string(on));
        fresh();
        audio.calls.clear();
        sound = on;
        reach(c.count);
        if (on == 0) {
            EXPECT_EQ(effects(), 0);
            continue;
        }
        EXPECT_EQ(effects("Flour pouring and sugar pouring.mp3"), c.flourPours);
        EXPECT_EQ(effects("Milk and choclate pour.mp3"), c.liquidPours);
        EXPECT_EQ(effects("Egg crack.mp3"), 3);
        EXPECT_EQ(effects("Egg brack.mp3"), 3);
        // Each ingredient's pick and each egg's three touches.
        EXPECT_EQ(effects(kClick), c.flourPours + c.liquidPours + 3 * 3);
        for (const kk::AudioCall& a : audio.calls) {
            if (a.kind != kk::AudioCall::Kind::Effect)
                continue;
            EXPECT_FALSE(a.loop) << a.file;
            EXPECT_FLOAT_EQ(a.value, 1) << a.file;
            EXPECT_FLOAT_EQ(a.pitch, 1) << a.file;
            EXPECT_FLOAT_EQ(a.pan, 0) << a.file;
        }
    }
}

// After a miss at any step, a hand shows at once, and however it comes and goes it is never
// gone for 5 s.
TEST_P(BatterSceneTest, AfterAMissTheHandIsBack) {
    const BatterCase& c = GetParam();
    auto someHandShows = [&] {
        return game_test::handOnScreen(hand()) || game_test::handOnScreen(*c.hint(*scene));
    };
    for (int k = 0; k < c.missCount; ++k) {
        const Miss& m = c.misses[k];
        SCOPED_TRACE(m.what);
        fresh();
        reach(m.stage);
        drag(m.from[0], m.from[1], m.to[0], m.to[1]);
        EXPECT_TRUE(someHandShows());
        EXPECT_LT(longestWithout(someHandShows), 5);
    }
}

// A batter that replaces this one while it pours gets no call from the old one.
TEST_P(BatterSceneTest, ASupersededBattersPourDoesNotTouchTheNewScene) {
    const BatterCase& c = GetParam();
    const Stage& flour = c.stages[0];
    drag(flour.home[0], flour.home[1], flour.to[0], flour.to[1]);
    changeScene(makeScreen(c.screen));
    frames(1);
    kk::Ref<kk::Node> now = director().runningScene()->children().front();
    ASSERT_TRUE(now);
    ASSERT_NE(now, scene);
    scene.reset();
    seconds(flour.wait - 0.1f);  // the old flour's pour would be over
    EXPECT_TRUE(near(c.hand(*now)->position(), pt(c.handAtStart[0], c.handAtStart[1])));
    EXPECT_FALSE(c.afterFlourReady(*now));
    EXPECT_EQ(c.flourInBowl(*now)->opacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(Dishes, BatterSceneTest, ::testing::ValuesIn(kBatters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

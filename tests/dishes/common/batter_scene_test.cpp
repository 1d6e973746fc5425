// The batter scene, for each dish that has one: a drag let go away from the bowl goes home
// and the drag hint comes back; the next button shows only once the last ingredient is in
// and leads to the mixing; every effect plays once in turn, and none with sound off.
#include <string>

#include "app/game_state.h"
#include "dishes/cake/Phase3_Cacke_View1.h"
#include "dishes/softy/Phase_4_Softy_Cup_View3.h"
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

// A stage of the batter: an ingredient poured by a drag from home to `to`, then `wait`
// seconds; or the three eggs (no picture).
struct Stage {
    const char* name;
    float home[2], to[2];
    float wait;
    Part picture, marker;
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
     2},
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
     3},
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

INSTANTIATE_TEST_SUITE_P(Dishes, BatterSceneTest, ::testing::ValuesIn(kBatters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

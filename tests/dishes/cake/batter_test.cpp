// The cake batter's five pours: their order, the pour while the finger is down and its
// callbacks, the hand's path, the embedded kitchen, and callbacks that must reach this
// scene only (the release, the next button, the sounds and a superseded scene:
// tests/dishes/common).
#include <memory>
#include <string>

#include "app/game_state.h"
#include "app/scene_layer.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/cake/cake_fixture.h"

namespace cake_test {
namespace {

constexpr const char* kClick = "Selection button.mp3";
const kk::Vec2 kAway{-10000, -1000};  // screen points

// Which of the touchable things answers a touch (plays the click) at each stage.
TEST_F(CakeBatterTest, OnlyTheOpenIngredientAnswers) {
    struct Target {
        const char* name;
        Place at;
    };
    const Target targets[] = {{"flour", kFlourHome},    {"egg 1", kEggHomes[1]},
                              {"egg 2", kEggHomes[2]},  {"sugar", kSugarHome},
                              {"milk", kMilkHome},      {"cocoa", kCocoaHome},
                              {"vanilla", kVanillaHome}};
    // Once poured, the flour no longer answers; the sugar, milk, cocoa and vanilla do
    // (click, nothing moves); any whole egg answers (the one picked first goes in), none
    // after the third.
    // clang-format off
    const bool answers[7][7] = {
        // flour  egg 1  egg 2  sugar  milk   cocoa  vanilla
        {true, false, false, false, false, false, false},  // nothing in
        {false, true, true, false, false, false, false},   // flour in
        {false, false, false, true, false, false, false},  // eggs in
        {false, false, false, true, true, false, false},   // sugar in
        {false, false, false, true, true, true, false},    // milk in
        {false, false, false, true, true, true, true},     // cocoa in
        {false, false, false, true, true, true, true},     // vanilla in
    };
    // clang-format on
    for (int stage = 0; stage <= 6; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        freshBatter();
        reach(stage);
        for (int t = 0; t < 7; ++t) {
            const int before = effects(kClick);
            tap(targets[t].at.x, targets[t].at.y);
            EXPECT_EQ(effects(kClick) - before, answers[stage][t] ? 1 : 0) << targets[t].name;
        }
        EXPECT_EQ(runningName(), "Phase3_Cacke_View1");
    }
}

TEST_F(CakeBatterTest, EggsWaitForTheFlourToFinish) {
    drag(kFlourHome.x, kFlourHome.y, 457, 516);
    ASSERT_TRUE(batter->flour_poured);
    seconds(2.8f);
    EXPECT_FALSE(batter->eggs_ready);
    drag(kEggHomes[1].x, kEggHomes[1].y, kRim.x, kRim.y);
    EXPECT_FALSE(batter->egg_cracked[1]);
    EXPECT_TRUE(near(batter->eggs[1]->position(), pt(kEggHomes[1].x, kEggHomes[1].y)));
    seconds(0.3f);
    EXPECT_TRUE(batter->eggs_ready);
    // The first egg's hint shows at once (a sweep from egg 1 towards the rim).
    EXPECT_GT(batter->hint_hand->position().x, 0);
    EXPECT_GT(batter->hint_hand->position().y, 0);
    drag(kEggHomes[1].x, kEggHomes[1].y, kRim.x, kRim.y);
    EXPECT_TRUE(batter->egg_cracked[1]);
}

TEST_F(CakeBatterTest, FlourPoursWhileTheFingerIsDownThenFinishes) {
    const std::string pour = "Flour pouring and sugar pouring.mp3";
    down(kFlourHome.x, kFlourHome.y);
    // Towards the pour spot; the first move whose marker meets the spot starts the pour.
    int moves = 0;
    while (!batter->flour_poured && moves < 20) {
        ++moves;
        move(kFlourHome.x - 10 * moves, kFlourHome.y + 4 * moves);
    }
    ASSERT_TRUE(batter->flour_poured);
    EXPECT_LT(moves, 20);
    const kk::Vec2 pouredAt = batter->flour_packet->position();
    EXPECT_EQ(batter->flour_packet->opacity(), 0);
    EXPECT_EQ(batter->flour_pouring->opacity(), 255);
    EXPECT_EQ(batter->flour_stream->opacity(), 255);
    EXPECT_EQ(batter->flour_in_bowl_1->opacity(), 255);  // at once
    EXPECT_EQ(batter->flour_in_bowl_2->opacity(), 0);
    EXPECT_EQ(effects(pour), 1);
    // The finger goes on: the packet no longer follows and nothing pours twice.
    move(300, 200);
    move(700, 600);
    EXPECT_TRUE(near(batter->flour_packet->position(), pouredAt));
    up(700, 600);
    EXPECT_TRUE(near(batter->flour_packet->position(), pouredAt));
    EXPECT_EQ(effects(pour), 1);

    seconds(0.8f);
    EXPECT_EQ(batter->flour_in_bowl_2->opacity(), 0);
    seconds(0.3f);
    EXPECT_EQ(batter->flour_in_bowl_2->opacity(), 255);
    seconds(1.8f);
    EXPECT_FALSE(batter->eggs_ready);
    seconds(0.2f);
    EXPECT_TRUE(batter->eggs_ready);
    EXPECT_EQ(batter->flour_packet->opacity(), 255);
    EXPECT_EQ(batter->flour_stream->opacity(), 0);
    EXPECT_EQ(batter->flour_pouring->opacity(), 0);
    EXPECT_TRUE(near(batter->flour_marker->position(), pt(kFlourHome.x, kFlourHome.y)));
    seconds(0.6f);
    EXPECT_TRUE(near(batter->flour_packet->position(), pt(kFlourHome.x, kFlourHome.y)));
}

// What each pour shows and sets: the touch-down's spot and z-orders, the bowl, the finish.
TEST_F(CakeBatterTest, EachPourByItsTable) {
    struct Row {
        const char* name;
        int stage;
        Place home, spot;
        kk::Ref<kk::Sprite> View1::*picture;
        kk::Ref<kk::Sprite> View1::*pouring;
        kk::Ref<kk::Sprite> View1::*marker;
        kk::Ref<kk::Sprite> View1::*inBowl;
        int restZ, pouringZ;
        float finishAfter;
        bool View1::*opens;
        Place hand, markerAfter;
        float handRotation;
        int restZAfter;
    };
    // clang-format off
    const Row rows[] = {
        {"sugar", 2, kSugarHome, {565, 450}, &View1::suger_packet, &View1::suger_pouring,
         &View1::suger_marker, &View1::suger_in_bowl, 400, 0, 2.0f, &View1::milk_ready,
         {831, 514}, kSugarHome, 180, 100},
        {"milk", 3, kMilkHome, {457, 516}, &View1::milk_bottle, &View1::milk_pouring,
         &View1::milk_marker, &View1::milk_in_bowl, 300, 300, 2.0f, &View1::coco_ready,
         {897, 430}, kMilkHome, 180, 300},
        {"cocoa", 4, kCocoaHome, {536, 487}, &View1::coco_jar, &View1::coco_pouring,
         &View1::coco_marker, nullptr, 300, 300, 3.0f, &View1::vanila_ready, {980, 325},
         {540, 500}, 180, 300},
        {"vanilla", 5, kVanillaHome, {536, 487}, &View1::vanila_bottle, &View1::vanila_pouring,
         &View1::vanila_marker, nullptr, 300, 300, 3.0f, nullptr, {980, 540}, kVanillaHome, 0,
         300},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        freshBatter();
        reach(r.stage);
        View1& v = *batter;
        down(r.home.x, r.home.y);
        EXPECT_TRUE(near(v.pour_spot->position(), pt(r.spot.x, r.spot.y)));
        EXPECT_EQ((v.*r.picture)->localZOrder(), r.restZ);
        EXPECT_EQ((v.*r.pouring)->localZOrder(), r.pouringZ);
        move(r.spot.x, r.spot.y);
        up(r.spot.x, r.spot.y);
        ASSERT_EQ((v.*r.pouring)->opacity(), 255);
        seconds(1.1f);
        if (r.inBowl) {
            EXPECT_EQ((v.*r.inBowl)->opacity(), 255);
        }
        seconds(r.finishAfter - 1.2f);
        EXPECT_EQ(r.opens ? v.*r.opens : v.next_button->opacity() == 255, false);
        seconds(0.2f);
        EXPECT_EQ(r.opens ? v.*r.opens : v.next_button->opacity() == 255, true);
        EXPECT_TRUE(near(hand().position(), pt(r.hand.x, r.hand.y)));
        EXPECT_FLOAT_EQ(hand().rotation(), r.handRotation);
        EXPECT_TRUE(near((v.*r.marker)->position(), pt(r.markerAfter.x, r.markerAfter.y)));
        EXPECT_EQ((v.*r.picture)->localZOrder(), r.restZAfter);
        EXPECT_EQ((v.*r.pouring)->opacity(), 0);
        seconds(0.6f);
        EXPECT_TRUE(near((v.*r.picture)->position(), pt(r.home.x, r.home.y)));
        EXPECT_EQ((v.*r.picture)->opacity(), 255);
    }
}

// Touched again after its pour, an ingredient clicks and hides the hand, and nothing moves;
// the finger lifted, the hand shows the step that is next.
TEST_F(CakeBatterTest, APouredIngredientTouchedAgainHidesTheHandWhileTheFingerIsDown) {
    reach(4);  // the milk is in; the hand points at the cocoa
    ASSERT_TRUE(near(hand().position(), pt(897, 430)));
    const int clicks = effects(kClick);
    down(kSugarHome.x, kSugarHome.y);
    move(300, 150);
    EXPECT_EQ(effects(kClick), clicks + 1);
    EXPECT_TRUE(near(hand().position(), kAway));
    up(300, 150);
    EXPECT_TRUE(near(batter->suger_packet->position(), pt(kSugarHome.x, kSugarHome.y)));
    EXPECT_TRUE(near(batter->pour_spot->position(), pt(565, 450)));
    // The cocoa's drag, from the jar.
    EXPECT_TRUE(near(batter->hint_hand->position(), pt(kCocoaHome.x, kCocoaHome.y + 50)));
    pour(5);
    EXPECT_TRUE(near(hand().position(), pt(980, 325)));
}

// The kitchen's bowl stays live under the batter: before anything is poured a tap there
// starts the step afresh; once the flour is in, it leaves the batter as it is.
TEST_F(CakeBatterTest, EmbeddedKitchenRestartsOnlyAnEmptyBatter) {
    for (int stage : {0, 2, 5}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        freshBatter();
        reach(stage);
        auto old = batter;
        tap(302, 707);
        frames(1);
        auto now = running<View1>();
        ASSERT_TRUE(now);
        if (stage > 0) {
            EXPECT_EQ(now, old);
            EXPECT_TRUE(now->flour_poured);
            continue;
        }
        EXPECT_NE(now, old);
        EXPECT_FALSE(now->flour_poured);
        EXPECT_EQ(now->egg_index, 1);
        EXPECT_TRUE(near(now->hub->panel_hand->position(), pt(646, 548)));
        EXPECT_FLOAT_EQ(now->hub->panel_hand->rotation(), 180);
        EXPECT_EQ(Phase_Selection, 3);
        EXPECT_EQ(cak.lock(), now->hub);
        EXPECT_EQ(st8.lock(), now->panel);
    }
}

// Another batter built later (one discarded on the same touch, or one that the kitchen's
// bowl starts) takes over cak and st8; this scene's callbacks still move this scene's
// hand only.
TEST_F(CakeBatterTest, CallbacksNeverReachAnotherBattersHand) {
    reach(1);
    drag(kEggHomes[1].x, kEggHomes[1].y, kRim.x, kRim.y);
    drag(kEggHomes[1].x, kEggHomes[1].y, kEggSpot.x, kEggSpot.y);
    auto otherScene = makeScreen("Phase3_Cacke_View1");
    auto other = std::dynamic_pointer_cast<View1>(otherScene->children().front());
    ASSERT_TRUE(other);
    ASSERT_EQ(cak.lock(), other->hub);
    kk::Sprite& otherHand = *other->hub->panel_hand;
    const kk::Vec2 otherAt = pt(646, 548);
    // A touch on this scene's egg hides this scene's hand.
    hand().setPosition(pt(500, 500));
    tap(kEggSpot.x, kEggSpot.y);
    EXPECT_TRUE(near(hand().position(), kAway));
    EXPECT_TRUE(near(otherHand.position(), otherAt));

    // The finish callbacks, each called as its timer would.
    struct Call {
        void (View1::*callback)(float);
        float x, y, rotation;
    };
    const Call calls[] = {{&View1::phase3_eggs_action1, 742, 491, 180},
                          {&View1::suger_action, 831, 514, 180},
                          {&View1::milk_action, 897, 430, 180},
                          {&View1::coco_action, 980, 325, 180},
                          {&View1::vanila_action, 980, 540, 0}};
    for (const Call& c : calls) {
        if (c.callback == &View1::phase3_eggs_action1)
            batter->egg_index = 3;
        ((*batter).*c.callback)(0);
        EXPECT_TRUE(near(hand().position(), pt(c.x, c.y)));
        EXPECT_FLOAT_EQ(hand().rotation(), c.rotation);
        EXPECT_TRUE(near(otherHand.position(), otherAt));
        EXPECT_FLOAT_EQ(otherHand.rotation(), 180);
    }
    EXPECT_EQ(other->next_button->opacity(), 0);
    // With the other scene gone, cak is empty; this scene's next still works.
    otherScene.reset();
    other.reset();
    EXPECT_TRUE(cak.expired());
    tap(972, 606);
    frames(1);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View2");
}

}  // namespace
}  // namespace cake_test

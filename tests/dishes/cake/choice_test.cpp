// The cake's shape and decoration: either shape taken, the eight decorations of each
// shape with their tags and log line, the backdrop that ignores touches, and the flag
// that keeps it so until the dish starts again.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "dishes/cake/Phase3_Cacke_View4.h"
#include "dishes/cake/Phase3_Cacke_View5.h"
#include "dishes/cake/cake_state.h"
#include "engine/log.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/cake/cake_fixture.h"

namespace cake_test {
namespace {

using Shape = Phase3_Cacke_View4;
using Decoration = Phase3_Cacke_View5;
constexpr const char* kClick = "Selection button.mp3";
constexpr Place kRoundCake{381, 707}, kHeartCake{613, 707};
constexpr Place kChoices[9] = {{0, 0},     {330, 609}, {334, 468}, {346, 319}, {349, 173},
                               {674, 609}, {684, 468}, {689, 319}, {711, 173}};

class CakeChoiceTest : public CakeTest {
protected:
    void SetUp() override {
        CakeTest::SetUp();
        m_sink = kk::addLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        kk::removeLogSink(m_sink);
        CakeTest::TearDown();
    }
    // A new game for a test that walks several cases; the log stays recorded.
    void fresh() {
        CakeTest::SetUp();
        audio.calls.clear();
    }
    std::vector<std::string> logLines;

private:
    int m_sink = 0;
};

// The hand points at the round cake, but either shape is taken at once.
TEST_F(CakeChoiceTest, EitherShapeIsTaken) {
    const struct {
        Place at;
        int shape;
    } rows[] = {{kRoundCake, 1}, {kHeartCake, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE("shape " + std::to_string(r.shape));
        fresh();
        start("Phase3_Cacke_View4");
        auto shape = running<Shape>();
        EXPECT_TRUE(near(shape->panel_hand->position(), pt(378, 648)));
        EXPECT_EQ(st6.lock(), shape->panel);
        // On the strip beyond a finger's reach of either cake, on the background and on
        // the hand: nothing.
        for (Place p : {Place{240, 707}, Place{512, 300}, Place{378, 625}}) tap(p.x, p.y);
        frames(1);
        EXPECT_EQ(effects(kClick), 0);
        EXPECT_EQ(runningName(), "Phase3_Cacke_View4");
        tap(r.at.x, r.at.y);
        frames(1);
        EXPECT_EQ(effects(kClick), 1);
        EXPECT_EQ(cacke_choose, r.shape);
        EXPECT_TRUE(near(shape->panel_hand->position(), pt(-10000, -1000)));
        EXPECT_EQ(runningName(), "Phase3_Cacke_View5");
        EXPECT_TRUE(is_open_cacke_panel);
    }
}

// Each of the eight choices of each shape, with sound on and off.
TEST_F(CakeChoiceTest, EveryDecorationOfEveryShape) {
    for (int shape = 1; shape <= 2; ++shape) {
        for (int i = 1; i <= 8; ++i) {
            SCOPED_TRACE("shape " + std::to_string(shape) + ", decoration " + std::to_string(i));
            fresh();
            sound = i % 2;
            cacke_choose = shape;
            start("Phase3_Cacke_View5");
            auto deco = running<Decoration>();
            ASSERT_TRUE(deco);
            EXPECT_EQ(Phase_Selection, 3);
            auto& shown = shape == 1 ? deco->round_choices : deco->heart_choices;
            auto& other = shape == 1 ? deco->heart_choices : deco->round_choices;
            char name[64];
            std::snprintf(name, sizeof name,
                          shape == 1 ? "phase3_round_choice_%d.png" : "phase3_heart_choice_%d.png",
                          i);
            ASSERT_TRUE(shown[i]);
            EXPECT_FALSE(other[i]);
            EXPECT_EQ(shown[i]->picture(), name);
            EXPECT_EQ(shown[i]->tag(), i);
            EXPECT_TRUE(near(shown[i]->position(), pt(kChoices[i].x, kChoices[i].y)));
            logLines.clear();
            tap(kChoices[i].x, kChoices[i].y);
            frames(1);
            EXPECT_EQ(cacke_tag, i);
            EXPECT_EQ(effects(kClick), sound);
            EXPECT_EQ(std::count(logLines.begin(), logLines.end(),
                                 "Cacke Tag=======" + std::to_string(i)),
                      1);
            EXPECT_EQ(runningName(), "Phase3_Cacke_View6");
        }
    }
}

// The shape choice lies under the decorations with its hand away; while
// is_open_cacke_panel is set it ignores touches, here and wherever it is built.
TEST_F(CakeChoiceTest, TheBackdropIgnoresTouches) {
    cacke_choose = 1;
    start("Phase3_Cacke_View5");
    auto deco = running<Decoration>();
    ASSERT_TRUE(deco->backdrop);
    EXPECT_EQ(deco->children().front(), deco->backdrop);
    EXPECT_EQ(cak1.lock(), deco->backdrop);
    EXPECT_EQ(st5.lock(), deco->panel);
    EXPECT_TRUE(near(deco->backdrop->panel_hand->position(), {-10000, -10000}));
    // The heart's place is clear of every choice; the round cake's lies under choice 1.
    tap(kHeartCake.x, kHeartCake.y);
    tap(502, 609);  // the panel between choices 1 and 5, beyond a finger's reach of both
    frames(1);
    EXPECT_EQ(effects(), 0);
    EXPECT_EQ(cacke_choose, 1);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View5");
    // The flag stays set: a shape choice built later ignores touches too, until the dish
    // is started again.
    start("Phase3_Cacke_View4");
    tap(kHeartCake.x, kHeartCake.y);
    frames(1);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View4");
    resetCake();
    tap(kHeartCake.x, kHeartCake.y);
    frames(1);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View5");
}

// With no shape chosen there is nothing to choose.
TEST_F(CakeChoiceTest, NoShapeNoChoices) {
    start("Phase3_Cacke_View5");
    auto deco = running<Decoration>();
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(deco->round_choices[i]);
        EXPECT_FALSE(deco->heart_choices[i]);
        tap(kChoices[i].x, kChoices[i].y);
    }
    frames(1);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View5");
    EXPECT_EQ(cacke_tag, 0);
}

// A decoration scene built and thrown away takes cak1 over; the running one still clicks
// through its own backdrop.
TEST_F(CakeChoiceTest, TheDecorationClicksThroughItsOwnBackdrop) {
    cacke_choose = 2;
    start("Phase3_Cacke_View5");
    makeScreen("Phase3_Cacke_View5");
    EXPECT_TRUE(cak1.expired());
    tap(kChoices[3].x, kChoices[3].y);
    frames(1);
    EXPECT_EQ(effects(kClick), 1);
    EXPECT_EQ(cacke_tag, 3);
    EXPECT_EQ(runningName(), "Phase3_Cacke_View6");
}

}  // namespace
}  // namespace cake_test

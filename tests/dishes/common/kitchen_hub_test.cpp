// The kitchen hub, for each dish that has one: at every step only the tool of that step
// answers (with the click when sound is on, and its scene), the hand waits under it, and
// a touch between the tools, on the background or on the hand's wrist does nothing.
#include "dishes/common/kitchen_hub.h"

#include <functional>
#include <string>

#include "app/game_state.h"
#include "dishes/cake/Phase3_Cacke_View1.h"
#include "dishes/cake/cake_state.h"
#include "dishes/softy/Phase_4_Softy_Cup_View3.h"
#include "dishes/softy/softy_state.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View1.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View2.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View3.h"
#include "dishes/tikki/tikki_state.h"
#include "menus/Setting_Panel.h"
#include "tests/support/game_fixture.h"

namespace {

using game_test::near;
constexpr const char* kClick = "Selection button.mp3";

struct Tool {
    float x, y;
    const char* opens;
    float handX, handY;  // where the hand waits at this tool's step
};
struct HubCase {
    const char* name;
    const char* screen;
    int* step;
    Tool tools[4];  // by step, from 1
    int toolCount;
    bool fingerMargin;  // a touch just beside the tool counts
    int dish;           // Phase_Selection once it shows (0: left as it was)
};

const HubCase kHubs[] = {
    {"softy",
     "Phase_4_Softy_Cup_View",
     &softy_tool_Selection,
     {{302, 707, "Phase_4_Softy_Cup_View3", 305, 640},
      {518, 707, "Phase_4_Softy_Cup_View1", 519, 640},
      {721, 707, "Phase_4_Softy_Cup_View2", 717, 640}},
     3,
     true,
     4},
    {"tikki",
     "Phase5_Salmon_Tikki_View",
     &tikki_panel_selection,
     {{240, 707, "Phase5_Salmon_Tikki_View1", 227, 640},
      {406, 707, "Phase5_Salmon_Tikki_View2", 390, 640},
      {600, 707, "Phase5_Salmon_Tikki_View3", 600, 640},
      {768, 707, "Phase5_Salmon_Tikki_View5", 757, 640}},
     4,
     false,
     0},
    {"cake",
     "Phase3_Cacke_View",
     &cacke_panel_selection,
     {{302, 707, "Phase3_Cacke_View1", 307, 651},
      {518, 707, "Phase3_Cacke_View3", 509, 651},
      {721, 707, "Phase3_Cacke_View4", 723, 651}},
     3,
     true,
     3},
};

class KitchenHubTest : public game_test::GameTest, public ::testing::WithParamInterface<HubCase> {
protected:
    // A fresh hub at `step`; the softy's decoration also wants a flavour chosen.
    KitchenHub* freshHub(int step, int soundOn = 1) {
        SetUp();
        *GetParam().step = step;
        softy_tool = 1;
        sound = soundOn;
        start(GetParam().screen);
        audio.calls.clear();
        return layer<KitchenHub>();
    }
};

TEST_P(KitchenHubTest, OnlyTheToolOfTheStepAnswers) {
    const HubCase& c = GetParam();
    for (int step = 1; step <= c.toolCount; ++step) {
        for (int t = 0; t < c.toolCount; ++t) {
            for (int soundOn : {1, 0}) {
                SCOPED_TRACE("step " + std::to_string(step) + ", tool " + std::to_string(t + 1) +
                             ", sound " + std::to_string(soundOn));
                KitchenHub* hub = freshHub(step, soundOn);
                ASSERT_TRUE(hub);
                const Tool& waiting = c.tools[step - 1];
                EXPECT_TRUE(near(hub->panel_hand->position(), pt(waiting.handX, waiting.handY)));
                EXPECT_EQ(hub->panel_hand->numberOfRunningActions(), 1u);  // the pulse
                ASSERT_TRUE(hub->panel);
                EXPECT_TRUE(hub->panel->is_panel_closed);
                if (c.dish) {
                    EXPECT_EQ(Phase_Selection, c.dish);
                }
                tap(c.tools[t].x, c.tools[t].y);
                frames(1);
                const bool answers = t + 1 == step;
                EXPECT_EQ(runningName(), answers ? c.tools[t].opens : c.screen);
                EXPECT_EQ(effects(kClick), answers && soundOn ? 1 : 0);
                EXPECT_EQ(*c.step, step);  // the step scenes advance it
            }
        }
    }
}

TEST_P(KitchenHubTest, ATouchBesideTheToolsDoesNothing) {
    const HubCase& c = GetParam();
    for (int step = 1; step <= c.toolCount; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        KitchenHub* hub = freshHub(step);
        ASSERT_TRUE(hub);
        // Between the first two tools, the background, and the hand's wrist (more than a
        // finger's margin below the tool).
        const kk::Vec2 wrist = design(hub->panel_hand->position()) - kk::Vec2{0, 30};
        const float between = (c.tools[0].x + c.tools[1].x) / 2;
        for (const kk::Vec2& p : {kk::Vec2{between, 707}, kk::Vec2{512, 300}, wrist}) tap(p.x, p.y);
        frames(1);
        EXPECT_EQ(runningName(), c.screen);
        EXPECT_EQ(effects(), 0);
    }
}

// A small finger lands a little beside what it aims at: the softy's and the cake's tools
// take it within the margin, the tikki's only on the picture.
TEST_P(KitchenHubTest, AFingerBesideTheToolOfTheStep) {
    const HubCase& c = GetParam();
    KitchenHub* hub = freshHub(1);
    ASSERT_TRUE(hub);
    const kk::Rect box = hub->tools[1]->boundingBox();
    const kk::Vec2 beside = design({box.minX() - 10, box.midY()});
    tap(beside.x, beside.y);
    frames(1);
    EXPECT_EQ(runningName(), c.fingerMargin ? c.tools[0].opens : c.screen);
}

INSTANTIATE_TEST_SUITE_P(Dishes, KitchenHubTest, ::testing::ValuesIn(kHubs),
                         [](const auto& info) { return std::string(info.param.name); });

// In a step scene the embedded kitchen's shelf still shows the step's own tool. Before
// the child has done anything there a tap on it builds the step again, as always; once
// there is progress (the flour poured, a cut, the salmon in, the plate emptied, or a
// scene the batter or the mixing led to) the tap leaves the scene as it is.
class StepProgressTest : public game_test::GameTest {};

TEST_F(StepProgressTest, AStepWithProgressIsNotBuiltAgainFromTheShelf) {
    struct Row {
        const char* screen;
        int* step;
        int at;
        kk::Vec2 tool;
        std::function<void()> progress;       // null: there is progress at once
        std::function<bool(kk::Node&)> kept;  // what the progress left
    };
    // clang-format off
    const Row rows[] = {
        {"Phase_4_Softy_Cup_View3", &softy_tool_Selection, 1, {302, 707},
         [this] { drag(722, 425, 563, 539); seconds(2.5f); },
         [](kk::Node& n) {
             auto& b = dynamic_cast<Phase_4_Softy_Cup_View3&>(n);
             return b.flour_poured && b.flour_in_bowl->opacity() == 255 && b.suger_ready;
         }},
        {"Phase_4_Softy_Cup_View4", &softy_tool_Selection, 1, {302, 707}, nullptr, nullptr},
        {"Phase3_Cacke_View1", &cacke_panel_selection, 1, {302, 707},
         [this] { drag(650, 435, 457, 516); seconds(1.5f); },
         [](kk::Node& n) { return dynamic_cast<Phase3_Cacke_View1&>(n).flour_poured; }},
        {"Phase5_Salmon_Tikki_View1", &tikki_panel_selection, 1, {240, 707},
         [this] {
             drag(110, 251, 558, 276, 10);
             tap(558, 276);
             seconds(1.1f);
         },
         [](kk::Node& n) { return dynamic_cast<Phase5_Salmon_Tikki_View1&>(n).cut_count == 1; }},
        {"Phase5_Salmon_Tikki_View2", &tikki_panel_selection, 2, {406, 707},
         [this] { drag(897, 372, 631, 588); },
         [](kk::Node& n) {
             return dynamic_cast<Phase5_Salmon_Tikki_View2&>(n).salmon_in_grinder;
         }},
        {"Phase5_Salmon_Tikki_View3", &tikki_panel_selection, 3, {600, 707},
         [this] { drag(609, 249, 303, 293); },
         [](kk::Node& n) { return dynamic_cast<Phase5_Salmon_Tikki_View3&>(n).plate_emptied; }},
        {"Phase5_Salmon_Tikki_View4", &tikki_panel_selection, 3, {600, 707}, nullptr, nullptr},
    };
    // clang-format on
    for (const Row& row : rows) {
        for (bool withProgress : {false, true}) {
            if (!withProgress && !row.progress)
                continue;
            SCOPED_TRACE(std::string(row.screen) + (withProgress ? ", progress" : ", fresh"));
            SetUp();
            *row.step = row.at;
            start(row.screen);
            if (withProgress && row.progress)
                row.progress();
            kk::Node* before = layer<kk::Node>();
            tap(row.tool.x, row.tool.y);
            frames(2);
            EXPECT_EQ(runningName(), row.screen);
            EXPECT_EQ(layer<kk::Node>() == before, withProgress) << "built again";
            if (withProgress && row.kept) {
                ASSERT_TRUE(layer<kk::Node>());
                EXPECT_TRUE(row.kept(*layer<kk::Node>()));
            }
        }
    }
}

}  // namespace

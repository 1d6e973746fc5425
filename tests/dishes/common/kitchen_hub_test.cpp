// The kitchen hub, for each dish that has one: at every step only the tool of that step
// answers (with the click when sound is on, and its scene), the hand waits under it, and
// a touch between the tools, on the background or on the hand's wrist does nothing.
#include "dishes/common/kitchen_hub.h"

#include <string>

#include "app/game_state.h"
#include "dishes/cake/cake_state.h"
#include "dishes/softy/softy_state.h"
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

}  // namespace

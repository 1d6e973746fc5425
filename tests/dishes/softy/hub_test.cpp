// The softy kitchen: which tool answers at each step, the next button at the end, and the
// press of the softy tool.
#include <memory>
#include <string>

#include "app/game_state.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"
#include "tests/dishes/softy/softy_fixture.h"

namespace softy_test {
namespace {

using Hub = Phase_4_Softy_Cup_View;
constexpr const char* kClick = "Selection button.mp3";

bool showsPicture(const kk::Node& root, const std::string& picture) {
    if (auto* s = dynamic_cast<const kk::Sprite*>(&root); s && s->picture() == picture) return true;
    for (const auto& c : root.children())
        if (showsPicture(*c, picture)) return true;
    return false;
}

class HubTest : public SoftyTest {};

TEST_F(HubTest, StepTable) {
    struct Target {
        const char* name;
        float x, y;
    };
    const Target targets[] = {
        {"mixing", 302, 707}, {"softy", 518, 707}, {"decoration", 721, 707}, {"next", 972, 606}};
    struct Row {
        int step, softyTool;
        float handX, handY;
        const char* leadsTo[4];  // by target; nullptr: nothing happens
    };
    const Row rows[] = {
        {1, 0, 305, 640, {"Phase_4_Softy_Cup_View3", nullptr, nullptr, nullptr}},
        {2, 0, 519, 640, {nullptr, "Phase_4_Softy_Cup_View1", nullptr, nullptr}},
        {3, 1, 717, 640, {nullptr, nullptr, "Phase_4_Softy_Cup_View2", nullptr}},
        {3, 0, 717, 640, {nullptr, nullptr, nullptr, nullptr}},  // no flavour yet
        {4, 1, -1000, -10000, {nullptr, nullptr, nullptr, "Level_Screen"}},
    };
    for (const Row& row : rows) {
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE("step " + std::to_string(row.step) + ", softy_tool " +
                         std::to_string(row.softyTool) + ", tap on " + targets[t].name);
            SetUp();
            audio.calls.clear();
            softy_tool_Selection = row.step;
            softy_tool = row.softyTool;
            decoration_tool = row.step == 4 ? 1 : 0;
            softy_tag = decoration_tag = 1;
            start("Phase_4_Softy_Cup_View");
            Hub* hub = layer<Hub>();
            ASSERT_TRUE(hub);
            EXPECT_TRUE(near(hub->panel_hand->position(), pt(row.handX, row.handY)));
            EXPECT_EQ(hub->panel_hand->numberOfRunningActions(), 1u);  // the pulse
            EXPECT_EQ(hub->next_button->opacity(), row.step == 4 ? 255 : 0);
            EXPECT_EQ(showsPicture(*hub, "Phase4_softy_conclusion.png"), row.step == 4);
            EXPECT_EQ(Phase_Selection, 4);

            tap(targets[t].x, targets[t].y);
            const char* want = row.leadsTo[t];
            EXPECT_EQ(effects(kClick), want ? 1 : 0);
            if (want && std::string(want) == "Level_Screen") {
                EXPECT_TRUE(director().isChangingScene());  // a fade
                seconds(1.0f);
            }
            EXPECT_EQ(runningName(), want ? want : "Phase_4_Softy_Cup_View");
            EXPECT_FALSE(director().isChangingScene());
            EXPECT_EQ(softy_tool_Selection, row.step);  // the step scenes advance it
        }
    }
}

TEST_F(HubTest, ShowsTheChosenPictures) {
    softy_tool_Selection = 3;
    softy_tool = 1;
    softy_tag = 5;
    start("Phase_4_Softy_Cup_View");
    kk::Node& hub = *layer<Hub>();
    EXPECT_TRUE(showsPicture(hub, "phase4_softy_choose_5.png"));
    EXPECT_FALSE(showsPicture(hub, "phase4_decoration_0.png"));
    decoration_tool = 1;
    decoration_tag = 3;
    softy_tool_Selection = 4;
    start("Phase_4_Softy_Cup_View");
    frames(1);
    EXPECT_TRUE(showsPicture(*layer<Hub>(), "phase4_decoration_3.png"));
}

// The softy tool starts at half the ratios and its press ends at the plain ratios; the
// change of scene does not wait for it.
TEST_F(HubTest, SoftyToolPressEndsAtThePlainRatios) {
    kk::HeadlessBackend wide{kk::Size(1280, 720)};
    director().setBackend(&wide);
    softy_tool_Selection = 2;
    start("Phase_4_Softy_Cup_View");
    auto hub = std::dynamic_pointer_cast<Hub>(director().runningScene()->children().front());
    ASSERT_TRUE(hub);
    kk::Sprite& icon = *hub->softy_tool_icon;
    EXPECT_FLOAT_EQ(icon.scaleX(), 1.25f * 0.5f);
    EXPECT_FLOAT_EQ(icon.scaleY(), 0.9375f * 0.5f);
    director().touchBegan(0, icon.position());
    frames(1);
    EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View1");
    ASSERT_EQ(icon.numberOfRunningActions(), 1u);
    for (int i = 0; i < 30; ++i) icon.stepActions(1.0f / 60);
    EXPECT_FLOAT_EQ(icon.scaleX(), 1.25f);
    EXPECT_FLOAT_EQ(icon.scaleY(), 0.9375f);
    EXPECT_EQ(icon.numberOfRunningActions(), 0u);
    director().touchEnded(0, icon.position());
    frames(1);
    director().setBackend(&backend);
}

}  // namespace
}  // namespace softy_test

// The softy kitchen: the decoration's wait for a flavour, the next button at the end, what
// it shows and the press of the softy tool (which tool answers at each step:
// tests/dishes/common).
#include <memory>
#include <string>

#include "app/game_state.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"
#include "dishes/softy/softy_state.h"
#include "tests/dishes/softy/softy_fixture.h"

namespace softy_test {
namespace {

using Hub = Phase_4_Softy_Cup_View;
constexpr const char* kClick = "Selection button.mp3";

bool showsPicture(const kk::Node& root, const std::string& picture) {
    if (auto* s = dynamic_cast<const kk::Sprite*>(&root); s && s->picture() == picture)
        return true;
    for (const auto& c : root.children())
        if (showsPicture(*c, picture))
            return true;
    return false;
}

class HubTest : public SoftyTest {};

// The decoration waits for a flavour; the finished softy shows with a next button that
// fades to the dish selection (the tools of steps 1 to 3: tests/dishes/common).
TEST_F(HubTest, DecorationWaitsForAFlavourAndTheFinishedSoftyLeadsOn) {
    struct Row {
        int step, softyTool;
        float x, y;           // the tap
        const char* leadsTo;  // nullptr: nothing happens
    };
    const Row rows[] = {
        {3, 0, 721, 707, nullptr},  // no flavour yet
        {4, 1, 302, 707, nullptr},  // the tools are done
        {4, 1, 972, 606, "Level_Screen"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.step) + ", tap at " + std::to_string(int(row.x)));
        SetUp();
        audio.calls.clear();
        softy_tool_Selection = row.step;
        softy_tool = row.softyTool;
        decoration_tool = row.step == 4 ? 1 : 0;
        softy_tag = decoration_tag = 1;
        start("Phase_4_Softy_Cup_View");
        Hub* hub = layer<Hub>();
        ASSERT_TRUE(hub);
        const bool done = row.step == 4;
        EXPECT_TRUE(near(hub->panel_hand->position(), done ? pt(-1000, -10000) : pt(717, 640)));
        EXPECT_EQ(hub->next_button->opacity(), done ? 255 : 0);
        EXPECT_EQ(showsPicture(*hub, "Phase4_softy_conclusion.png"), done);
        tap(row.x, row.y);
        EXPECT_EQ(effects(kClick), row.leadsTo ? 1 : 0);
        if (row.leadsTo) {
            EXPECT_TRUE(director().isChangingScene());  // a fade
            seconds(1.0f);
        }
        EXPECT_EQ(runningName(), row.leadsTo ? row.leadsTo : "Phase_4_Softy_Cup_View");
        EXPECT_FALSE(director().isChangingScene());
        EXPECT_EQ(softy_tool_Selection, row.step);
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

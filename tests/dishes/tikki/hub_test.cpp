// The tikki kitchen embedded in a step restarting that step; the later of two scene
// requests on one touch (which tool answers at each step: tests/dishes/common).
#include <string>

#include "dishes/tikki/Phase5_Salmon_Tikki_View.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View1.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View4.h"
#include "dishes/tikki/tikki_state.h"
#include "tests/dishes/tikki/tikki_fixture.h"

namespace tikki_test {
namespace {

using Hub = Phase5_Salmon_Tikki_View;
constexpr const char* kClick = "Selection button.mp3";

// Inside a step the kitchen keeps answering: before anything is done there its current tool
// starts the step afresh; the shaping, whose step is still the mixing's, follows a mixing
// done, so there it does nothing.
TEST_F(TikkiTest, EmbeddedHubRestartsTheStep) {
    struct Row {
        const char* step;
        int selection;
        float toolX;
        const char* restarts;
        bool rebuilt;
    };
    const Row rows[] = {{"Phase5_Salmon_Tikki_View1", 1, 240, "Phase5_Salmon_Tikki_View1", true},
                        {"Phase5_Salmon_Tikki_View2", 2, 406, "Phase5_Salmon_Tikki_View2", true},
                        {"Phase5_Salmon_Tikki_View3", 3, 600, "Phase5_Salmon_Tikki_View3", true},
                        {"Phase5_Salmon_Tikki_View4", 3, 600, "Phase5_Salmon_Tikki_View4", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        SetUp();
        tikki_panel_selection = row.selection;
        start(row.step);
        kk::Scene* before = director().runningScene();
        auto hub = std::dynamic_pointer_cast<Hub>(before->children().front()->children().front());
        ASSERT_TRUE(hub) << "the kitchen is the step's first child";
        tap(row.toolX, 707);
        frames(1);
        EXPECT_EQ(runningName(), row.restarts);
        EXPECT_EQ(director().runningScene() != before, row.rebuilt);
        EXPECT_EQ(tikki_panel_selection, row.selection);
    }
}

// The kitchen hears a touch before the step it lies under; when both ask for a new scene,
// the step's later request is the one carried out. Here the onion's next button is moved
// onto the kitchen's onion tool to make them meet.
TEST_F(TikkiTest, LaterSceneRequestWins) {
    start("Phase5_Salmon_Tikki_View1");
    auto chopping = running<Phase5_Salmon_Tikki_View1>();
    chopping->next_button->setPosition(pt(240, 707));
    chopping->next_button->setOpacity(255);
    tap(240, 707);
    frames(1);
    EXPECT_EQ(runningName(), "Phase5_Salmon_Tikki_View");
    EXPECT_EQ(tikki_panel_selection, 2);
    EXPECT_EQ(effects(kClick), 2);
}

}  // namespace
}  // namespace tikki_test

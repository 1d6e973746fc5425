// The flavour and decoration choices: every card records its own number and returns to
// the hub showing it; taps between the cards do nothing; the embedded hub restarts a step.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"
#include "dishes/softy/softy_state.h"
#include "engine/log.h"
#include "tests/dishes/softy/softy_fixture.h"

namespace softy_test {
namespace {

using Hub = Phase_4_Softy_Cup_View;
constexpr const char* kClick = "Selection button.mp3";
constexpr float kCards[7][2] = {{0, 0},     {277, 549}, {520, 549}, {781, 549},
                                {277, 283}, {520, 283}, {781, 283}};

const kk::Sprite* findPicture(const kk::Node& root, const std::string& picture) {
    if (auto* s = dynamic_cast<const kk::Sprite*>(&root); s && s->picture() == picture)
        return s;
    for (const auto& c : root.children())
        if (const kk::Sprite* found = findPicture(*c, picture))
            return found;
    return nullptr;
}

struct Kind {
    const char* scene;
    int step;             // the hub's step while this choice is open
    float handX, handY;   // where the embedded hub's hand is parked (screen points)
    const char* shownAs;  // the hub's picture of the choice, with %d
    float shownX, shownY;
    int* tag;
    int* tool;
};
const Kind kKinds[] = {
    {"Phase_4_Softy_Cup_View1", 2, -10000, -1000, "phase4_softy_choose_%d.png", 512, 384,
     &softy_tag, &softy_tool},
    {"Phase_4_Softy_Cup_View2", 3, -10000, -10000, "phase4_decoration_%d.png", 522, 418,
     &decoration_tag, &decoration_tool},
};

class ChoiceTest : public SoftyTest {
protected:
    void open(const Kind& kind) {
        SetUp();
        audio.calls.clear();
        softy_tool_Selection = kind.step;
        if (kind.step == 3) {
            softy_tool = 1;
            softy_tag = 2;
        }
        start(kind.scene);
    }
    kk::Node* firstLayer() const { return director().runningScene()->children().front().get(); }
};

TEST_F(ChoiceTest, EachCardRecordsItsNumber) {
    for (const Kind& kind : kKinds) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(std::string(kind.scene) + " card " + std::to_string(n));
            open(kind);
            ASSERT_EQ(runningName(), kind.scene);
            auto* embedded = dynamic_cast<Hub*>(firstLayer()->children().front().get());
            ASSERT_TRUE(embedded);
            EXPECT_TRUE(near(embedded->panel_hand->position(), {kind.handX, kind.handY}));
            std::vector<std::string> lines;
            const int sink = kk::addLogSink([&](const std::string& l) { lines.push_back(l); });
            tap(kCards[n][0], kCards[n][1]);
            kk::removeLogSink(sink);
            EXPECT_EQ(*kind.tag, n);
            EXPECT_EQ(*kind.tool, 1);
            EXPECT_EQ(softy_tool_Selection, kind.step + 1);
            EXPECT_EQ(effects(kClick), 1);
            EXPECT_EQ(std::count(lines.begin(), lines.end(),
                                 "+++++++Soft***" + std::to_string(n) + "++++++"),
                      1);
            // Straight back to the hub, which shows the choice.
            EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View");
            EXPECT_FALSE(director().isChangingScene());
            char name[64];
            std::snprintf(name, sizeof name, kind.shownAs, n);
            const kk::Sprite* shown = findPicture(*firstLayer(), name);
            ASSERT_TRUE(shown) << name;
            EXPECT_TRUE(near(shown->position(), pt(kind.shownX, kind.shownY)));
        }
    }
}

// After the decoration the hub is finished: hand away, next button shown, softy pulsing.
TEST_F(ChoiceTest, TheDecorationFinishesTheHub) {
    open(kKinds[1]);
    tap(kCards[4][0], kCards[4][1]);
    auto* hub = layer<Hub>();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(near(hub->panel_hand->position(), pt(-1000, -10000)));
    EXPECT_EQ(hub->next_button->opacity(), 255);
    const kk::Sprite* finished = findPicture(*hub, "Phase4_softy_conclusion.png");
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->numberOfRunningActions(), 1u);
    EXPECT_TRUE(findPicture(*hub, "phase4_softy_choose_2.png"));
}

TEST_F(ChoiceTest, TapsBetweenTheCardsChangeNothing) {
    const float between[][2] = {{398, 549}, {650, 283}, {520, 416}, {100, 416}, {900, 150}};
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.scene);
        open(kind);
        kk::Node* before = firstLayer();
        const int tag = *kind.tag, tool = *kind.tool, step = softy_tool_Selection;
        for (const auto& p : between) tap(p[0], p[1]);
        frames(2);
        EXPECT_EQ(firstLayer(), before);
        EXPECT_FALSE(director().isChangingScene());
        EXPECT_EQ(*kind.tag, tag);
        EXPECT_EQ(*kind.tool, tool);
        EXPECT_EQ(softy_tool_Selection, step);
        EXPECT_EQ(effects(), 0);
    }
}

// The embedded hub keeps listening: a tap on the tool of the current step builds that step
// again; another tool stays quiet.
TEST_F(ChoiceTest, EmbeddedHubRestartsTheStep) {
    struct Row {
        const Kind* kind;
        float x, y;
        bool restarts;
    };
    const Row rows[] = {{&kKinds[0], 518, 707, true},
                        {&kKinds[0], 302, 707, false},
                        {&kKinds[1], 721, 707, true},
                        {&kKinds[1], 518, 707, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind->scene) + " tap at " + std::to_string(int(row.x)));
        open(*row.kind);
        auto before = director().runningScene()->children().front();  // kept alive to compare
        tap(row.x, row.y);
        EXPECT_EQ(runningName(), row.kind->scene);
        EXPECT_EQ(firstLayer() != before.get(), row.restarts);
        EXPECT_EQ(effects(kClick), row.restarts ? 1 : 0);
        EXPECT_EQ(softy_tool_Selection, row.kind->step);
    }
}

}  // namespace
}  // namespace softy_test

// The five dishes' rows played through the menus: a card resets its dish's variables and
// then starts its first scene, and the settings panel's restart does the same inside a dish.
#include <map>
#include <string>

#include "app/game_state.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"
#include "dishes/softy/softy_state.h"
#include "menus/Setting_Panel.h"
#include "tests/support/game_fixture.h"

namespace {

using game_test::GameTest;
using game_test::near;

constexpr const char* kClick = "Selection button.mp3";
constexpr float kX = 81, kGear = 606, kRefresh = 358;

// The variable a dish's start writes, by name, as they stand after it.
using Written = std::map<std::string, int>;

// Every dish variable set to a value no start writes (booleans to 1).
void junkDishVariables() {
    for (const auto& v : game::variables())
        if (std::string(v.name) != "sound" && std::string(v.name) != "lockscene")
            v.set(77);
}
Written changedFromJunk() {
    Written changed;
    for (const auto& v : game::variables()) {
        const std::string name = v.name;
        if (name == "sound" || name == "lockscene")
            continue;
        if (v.get() != (v.boolValue ? 1 : 77))
            changed[name] = v.get();
    }
    return changed;
}

struct Dish {
    const char* name;
    float x, y;  // its card on the selection screen
    const char* firstScene;
    Written started;    // what a tap on its card writes
    Written restarted;  // what the restart inside it writes
};

// clang-format off
const Written kSofty = {{"decoration_tag", 0}, {"softy_tag", 0}, {"softy_tool", 0},
                        {"decoration_tool", 0}, {"softy_tool_Selection", 1}};
const Written kCake = {{"cacke_tool_selection", 0}, {"cacke_panel_selection", 1}, {"cacke_choose", 0},
                       {"cacke_tag", 0}, {"is_open_cacke_panel", 0}};
// clang-format on
Written with(Written w, const std::string& name, int value) {
    w[name] = value;
    return w;
}

const Dish kDishes[] = {
    {"softy", 149, 595, "Phase_4_Softy_Cup_View", with(kSofty, "Phase_Selection", 4),
     with(kSofty, "Phase_Selection", 4)},
    {"pizza", 426, 595, "Phase1_Pizza_View", {{"Phase_Selection", 1}}, {}},
    {"burger", 181, 378, "Phase2_Burger_View", {{"Phase_Selection", 2}}, {}},
    {"tikki",
     451,
     394,
     "Phase5_Salmon_Tikki_View",
     {{"tikki_panel_selection", 1}, {"Phase_Selection", 5}},
     {{"tikki_panel_selection", 1}}},
    {"cake", 311, 198, "Phase3_Cacke_View", with(kCake, "Phase_Selection", 3), kCake},
};

class DishRowsTest : public GameTest {};

TEST_F(DishRowsTest, EveryCardResetsItsDishThenStartsItsFirstScene) {
    for (const Dish& dish : kDishes) {
        SCOPED_TRACE(dish.name);
        SetUp();
        audio.calls.clear();
        lockscene = 5;  // every dish open
        start("Level_Screen");
        junkDishVariables();
        tap(dish.x, dish.y);
        EXPECT_EQ(effects(kClick), 1);
        EXPECT_EQ(changedFromJunk(), dish.started);
        seconds(1.1f);
        EXPECT_EQ(runningName(), dish.firstScene);
    }
}

TEST_F(DishRowsTest, TheSoftyHubIsBuiltAfterTheResets) {
    start("Level_Screen");
    softy_tool_Selection = 3;
    softy_tool = 1;
    softy_tag = 2;
    tap(149, 595);
    seconds(1.1f);
    auto* hub = layer<Phase_4_Softy_Cup_View>();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(near(hub->panel_hand->position(), pt(305, 640)));
    for (const auto& c : hub->children()) {
        if (auto* s = dynamic_cast<kk::Sprite*>(c.get())) {
            EXPECT_EQ(s->picture().rfind("phase4_softy_choose_", 0), std::string::npos);
        }
    }
}

// Inside each dish's first scene, the restart stores the dish's start and builds the scene
// afresh at once. Phase_Selection is the dish's number, as the selection screen left it.
TEST_F(DishRowsTest, TheRestartInsideEveryDishStartsItAgain) {
    for (const Dish& dish : kDishes) {
        SCOPED_TRACE(dish.name);
        SetUp();
        lockscene = 5;
        start("Level_Screen");
        tap(dish.x, dish.y);
        seconds(1.1f);
        ASSERT_EQ(runningName(), dish.firstScene);
        const kk::Node* before = director().runningScene();
        const int number = Phase_Selection;
        tap(kX, kGear);
        seconds(0.1f);
        audio.calls.clear();
        junkDishVariables();
        Phase_Selection = number;
        tap(kX, kRefresh);
        EXPECT_EQ(effects(kClick), 1);
        Written expected = dish.restarted;
        if (expected.count("Phase_Selection") == 0)
            expected["Phase_Selection"] = number;  // not junked: left as it was
        Written changed = changedFromJunk();
        changed["Phase_Selection"] = Phase_Selection;
        EXPECT_EQ(changed, expected);
        frames(1);
        EXPECT_EQ(runningName(), dish.firstScene);
        EXPECT_NE(director().runningScene(), before);
        EXPECT_FALSE(director().isChangingScene());
    }
}

// Inside a dish: the hub's panel lies over the hub, so a restart there never reaches the
// hub's own handler.
TEST_F(DishRowsTest, InTheSoftyHubTheRestartIsThePanelsAlone) {
    Phase_Selection = 4;
    start("Phase_4_Softy_Cup_View");
    auto* hub = layer<Phase_4_Softy_Cup_View>();
    ASSERT_TRUE(hub);
    // Put the mixing tool, which answers at step 1, right under the restart button.
    hub->mixing_tool->setPosition(pt(kX, kRefresh));
    tap(kX, kGear);
    seconds(0.1f);
    audio.calls.clear();
    tap(kX, kRefresh);
    EXPECT_EQ(runningName(), "Phase_4_Softy_Cup_View");  // restarted, not the batter
    EXPECT_EQ(effects(kClick), 1);
}

}  // namespace

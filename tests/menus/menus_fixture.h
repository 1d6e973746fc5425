// The menus over five stand-in dishes: rows with the game's numbers, play order, cards and
// locks, each starting a plain screen of its own and resetting a variable of its own, so
// the menus are tested without any dish's code (tests/dishes/common/dish_rows_test.cpp
// plays the real rows through the menus). A sixth stand-in, after the cake in the play
// order, shows the menus hold any number of dishes.
#pragma once

#include <string>
#include <vector>

#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/scene_layer.h"
#include "app/screen_registry.h"
#include "tests/support/stage_fixture.h"

namespace menus_test {

using stage_test::near;

// Each stand-in dish's variable, by the dish's number: 1 at its start, and what its reset
// stores.
inline int standInVariable[7] = {0, 1, 1, 1, 1, 1, 1};
inline const char* const kStandInNames[7] = {"",
                                             "stand_in_pizza",
                                             "stand_in_burger",
                                             "stand_in_cake",
                                             "stand_in_softy",
                                             "stand_in_tikki",
                                             "stand_in_sixth"};

// The sixth stand-in's card and lock, clear of the others'.
constexpr const char* kSixthCard = "next.png";
constexpr const char* kSixthLock = "CloseNormal.png";
constexpr float kSixthX = 700, kSixthY = 250;

// A stand-in dish's first scene: it notes its variable as it is built.
template <int Number>
class Stand_In_Dish : public Screen<Stand_In_Dish<Number>> {
public:
    bool init() override {
        if (!this->initScreen())
            return false;
        seenAtStart = standInVariable[Number];
        return true;
    }
    int seenAtStart = 0;
};

template <int Number>
void resetStandIn() {
    standInVariable[Number] = 1;
}

template <int Number>
const std::vector<game::Variable>* standInVariables() {
    static const std::vector<game::Variable> one = {
        {kStandInNames[Number], &standInVariable[Number], nullptr, 1}};
    return &one;
}

template <int Number>
std::string standInScene() {
    return "Stand_In_Dish<" + std::to_string(Number) + ">";
}

class MenusTest : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        registerStandIn<4>("softy", 1, "1.png", 149, 595, nullptr);
        registerStandIn<1>("pizza", 2, "2.png", 426, 595, "pizzalock.png");
        registerStandIn<2>("burger", 3, "3.png", 181, 378, "burgerlock.png");
        registerStandIn<5>("tikki", 4, "4.png", 451, 394, "tikkilock.png");
        registerStandIn<3>("cake", 5, "5.png", 311, 198, "cakelock.png", "tikki");
        if (dishCount() == 6)
            registerStandIn<6>("sixth", 6, kSixthCard, kSixthX, kSixthY, kSixthLock);
        game::resetGameState();
    }
    // How many stand-in dishes the test plays over: five, or six for a suite over both.
    virtual int dishCount() const { return 5; }

private:
    template <int Number>
    static void registerStandIn(const char* name, int order, const char* card, float x, float y,
                                const char* lock, const char* cardBefore = nullptr) {
        static const std::string scene = standInScene<Number>();
        DishRow row;
        row.name = name;
        row.number = Number;
        row.order = order;
        row.card = card;
        row.cardX = x;
        row.cardY = y;
        row.lock = lock;
        row.firstScene = scene.c_str();
        row.reset = resetStandIn<Number>;
        row.busiestScene = scene.c_str();
        row.variables = standInVariables<Number>();
        row.cardBefore = cardBefore;
        ASSERT_TRUE(registerDish(row)) << name;
        registerScreenClass<Stand_In_Dish<Number>>(scene);
    }
};

// A suite over five dishes and over six.
class MenusOverDishesTest : public MenusTest, public ::testing::WithParamInterface<int> {
protected:
    int dishCount() const override { return GetParam(); }
};

}  // namespace menus_test

// The menus over five stand-in dishes: rows with the game's numbers, play order, cards and
// locks, each starting a plain screen of its own and resetting a variable of its own, so
// the menus are tested without any dish's code (tests/dishes/common/dish_rows_test.cpp
// plays the real rows through the menus).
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
inline int standInVariable[6] = {0, 1, 1, 1, 1, 1};
inline const char* const kStandInNames[6] = {
    "", "stand_in_pizza", "stand_in_burger", "stand_in_cake", "stand_in_softy", "stand_in_tikki"};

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
        registerStandIn<3>("cake", 5, "5.png", 311, 198, "cakelock.png");
        registerStandIn<5>("tikki", 4, "4.png", 451, 394, "tikkilock.png");
        game::resetGameState();
    }

private:
    template <int Number>
    static void registerStandIn(const char* name, int order, const char* card, float x, float y,
                                const char* lock) {
        static const std::string scene = standInScene<Number>();
        registerDish({name, Number, order, card, x, y, lock, scene.c_str(), resetStandIn<Number>,
                      scene.c_str(), standInVariables<Number>()});
        registerScreenClass<Stand_In_Dish<Number>>(scene);
    }
};

}  // namespace menus_test

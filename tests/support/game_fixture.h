// A fresh game for every dish test: the stage of the menus' tests with every dish
// registered too.
#pragma once

#include "app/game_state.h"
#include "dishes/register_dishes.h"
#include "tests/support/stage_fixture.h"

namespace game_test {

class GameTest : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        registerDishes();
        game::resetGameState();  // the dishes' own variables too
    }
};

using stage_test::near;

}  // namespace game_test

// A fresh game for every pizza test, with the toppings scene's gestures: the dough taps,
// each vegetable's six pieces dragged from the shelf, the ketchup and the salts dragged
// over the pizza. Positions are design points.
#pragma once

#include <memory>
#include <string>

#include "dishes/pizza/Phase1_Pizza_View.h"
#include "tests/support/game_fixture.h"

namespace pizza_test {

using game_test::near;
using View = Phase1_Pizza_View;

constexpr const char* kClick = "Selection button.mp3";
// Screen points: where a parked hand waits.
const kk::Vec2 kParked{-10000, -1000};

// Design points of what the child touches.
struct Spot {
    const char* name;
    float x, y;
};
constexpr Spot kDough{"dough", 541, 260};
constexpr Spot kSources[5] = {{"onion", 233, 707},
                              {"tomato", 379, 707},
                              {"kiwi", 504, 707},
                              {"olive", 642, 707},
                              {"coriander", 777, 707}};
constexpr Spot kKetchup{"ketchup", 912, 413};
constexpr Spot kBlackSalt{"black salt", 128, 229};
constexpr Spot kWhiteSalt{"white salt", 167, 383};
// Six places on the pizza for the pieces of a vegetable.
constexpr float kOnThePizza[6][2] = {{470, 300}, {610, 300}, {540, 250},
                                     {470, 200}, {610, 200}, {540, 320}};

class ToppingsTest : public game_test::GameTest {
protected:
    void SetUp() override { fresh(); }
    // A new game with the toppings running (also for tests that walk several cases).
    void fresh() {
        GameTest::SetUp();
        start("Phase1_Pizza_View");
        view = std::dynamic_pointer_cast<View>(director().runningScene()->children().front());
        ASSERT_TRUE(view);
    }

    // Stages: 1 the base ready, 2 to 6 onion to coriander on, 7 ketchup, 8 black salt,
    // 9 white salt.
    void finish(int stage) {
        if (stage == 1) {
            for (int k = 0; k < 3; ++k) tap(kDough.x, kDough.y);
        } else if (stage <= 6) {
            for (int k = 0; k < 6; ++k) placePiece(stage - 2, k);
        } else if (stage == 7) {
            drag(kKetchup.x, kKetchup.y, 600, 300);
            drag(kKetchup.x, kKetchup.y, 560, 260);
        } else if (stage == 8) {
            drag(kBlackSalt.x, kBlackSalt.y, 480, 258);
        } else if (stage == 9) {
            drag(kWhiteSalt.x, kWhiteSalt.y, 520, 250);
        }
    }
    void reach(int stage) {
        for (int k = 1; k <= stage; ++k) finish(k);
    }
    // The k-th piece of a vegetable (0 onion to 4 coriander), from its source.
    void placePiece(int vegetable, int k) {
        drag(kSources[vegetable].x, kSources[vegetable].y, kOnThePizza[k][0], kOnThePizza[k][1]);
    }

    kk::Sprite& hand() const { return *view->hand; }
    kk::Ref<View> view;
};

}  // namespace pizza_test

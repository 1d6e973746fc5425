// A fresh game for every burger test, with the gestures a child makes on each scene.
// Touches and positions are design points.
#pragma once

#include <memory>
#include <string>

#include "dishes/burger/Phase2_Burger_View.h"
#include "tests/support/game_fixture.h"

namespace burger_test {

using game_test::near;

class BurgerTest : public game_test::GameTest {
protected:
    template <class T>
    kk::Ref<T> running() const {
        kk::Scene* s = director().runningScene();
        if (!s || s->children().empty())
            return nullptr;
        return std::dynamic_pointer_cast<T>(s->children().front());
    }
    kk::Vec2 designOf(const kk::Ref<kk::Sprite>& s) const { return design(s->position()); }
};

// The chopping board running.
class BoardTest : public BurgerTest {
protected:
    using Board = Phase2_Burger_View;
    void SetUp() override { freshBoard(); }
    void freshBoard() {
        BurgerTest::SetUp();
        start("Phase2_Burger_View");
        board = running<Board>();
        ASSERT_TRUE(board);
    }

    // From the bowl onto the middle of the board.
    void landOnion() { drag(454, 710, 550, 260); }
    void landTomato() { drag(553, 710, 550, 260); }
    // The knife from where it lies to the guide line; it stops on touching it.
    void knifeToLine() {
        const kk::Vec2 from = designOf(board->knife_in_hand);
        const kk::Vec2 line = designOf(board->guide_line);
        drag(from.x, from.y, line.x, line.y);
    }
    // A tap on the knife where it stopped, and the second the cut takes to show.
    void tapKnife() {
        const kk::Vec2 k = designOf(board->knife_in_hand);
        tap(k.x, k.y);
    }
    void cut() {
        knifeToLine();
        tapKnife();
        seconds(1.05f);
    }
    // The five cuts of the vegetable on the board and the clearing after them.
    void cutAll() {
        for (int k = 0; k < 5; ++k) cut();
        seconds(1.1f);
    }
    void finishOnion() {
        landOnion();
        cutAll();
    }
    void finishBoth() {
        finishOnion();
        landTomato();
        cutAll();
    }

    kk::Ref<Board> board;
};

}  // namespace burger_test

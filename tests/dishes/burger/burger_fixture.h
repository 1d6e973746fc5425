// A fresh game for every burger test, with the gestures a child makes on each scene.
// Touches and positions are design points.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "dishes/burger/Phase2_Burger_View.h"
#include "dishes/burger/Phase2_Burger_View1.h"
#include "tests/support/game_fixture.h"

namespace burger_test {

using game_test::near;

// What the pointing hand shows, read from the screen as a child sees it: where its fingertip
// points (design points), and for a sweep where it starts and where it ends.
struct HandHint {
    bool shown = false;
    bool sweep = false;
    kk::Vec2 from, to;  // a pulse points at `from`
    float waited = 0;   // seconds before the hand showed
};

class BurgerTest : public game_test::GameTest {
protected:
    bool handShows(const kk::Ref<kk::Sprite>& hand) const {
        const kk::Vec2 p = design(hand->position());
        return hand->isVisible() && hand->opacity() > 0 && p.x > 0 && p.x < 1024 && p.y > 0 &&
               p.y < 768;
    }
    // The fingertip: 50 units above the middle of the upright hand, turned with it
    // (clockwise, 0 points up).
    kk::Vec2 fingertip(const kk::Ref<kk::Sprite>& hand) const {
        const kk::Vec2 p = design(hand->position());
        const float r = hand->rotation() * 3.14159265f / 180;
        return {p.x + 50 * std::sin(r), p.y + 50 * std::cos(r)};
    }
    // Waits up to `within` seconds for the hand, then watches it: a hand that moves or hides
    // sweeps, and is followed through one whole way, from where it shows to where it hides.
    HandHint readHand(const kk::Ref<kk::Sprite>& hand, float within = 5) {
        HandHint h;
        const int perSecond = static_cast<int>(1 / director().animationInterval() + 0.5);
        int f = 0;
        for (; f < within * perSecond && !handShows(hand); ++f) frames(1);
        if (!handShows(hand))
            return h;
        h.shown = true;
        h.waited = static_cast<float>(f) / perSecond;
        const kk::Vec2 first = fingertip(hand);
        for (int k = 0; k < perSecond * 6 / 5 && !h.sweep; ++k) {
            frames(1);
            const kk::Vec2 now = fingertip(hand);
            h.sweep = !handShows(hand) || std::abs(now.x - first.x) + std::abs(now.y - first.y) > 5;
        }
        if (!h.sweep) {
            h.from = fingertip(hand);
            return h;
        }
        for (int k = 0; k < perSecond * 3 && handShows(hand); ++k) frames(1);
        for (int k = 0; k < perSecond * 3 && !handShows(hand); ++k) frames(1);
        h.from = fingertip(hand);
        for (int k = 0; k < perSecond * 3 && handShows(hand); ++k) {
            h.to = fingertip(hand);
            frames(1);
        }
        return h;
    }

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

constexpr int kAssemblyItems = 9;

// The assembly running. Items in their order: 0 bun, 1 knife, 2 top half, 3 patty,
// 4 onion, 5 tomato, 6 cabbage, 7 cheese, 8 top.
class AssemblyTest : public BurgerTest {
protected:
    using Assembly = Phase2_Burger_View1;
    // Where each item is picked up (where the hand's hint starts, or the item's middle) and
    // where the hand shows it going.
    struct Gesture {
        float from[2], to[2];
    };
    static constexpr Gesture kGestures[kAssemblyItems] = {
        {{149, 185}, {524, 294}}, {{915, 315}, {524, 294}}, {{535, 323}, {145, 184}},
        {{149, 380}, {525, 300}}, {{240, 707}, {525, 300}}, {{406, 707}, {525, 300}},
        {{600, 707}, {525, 300}}, {{768, 707}, {525, 300}}, {{149, 189}, {524, 294}},
    };

    void SetUp() override { freshAssembly(); }
    void freshAssembly() {
        BurgerTest::SetUp();
        start("Phase2_Burger_View1");
        assembly = running<Assembly>();
        ASSERT_TRUE(assembly);
    }
    void place(int item) {
        const Gesture& g = kGestures[item];
        drag(g.from[0], g.from[1], g.to[0], g.to[1]);
    }
    // Every item before `item` in place.
    void reach(int item) {
        for (int k = 0; k < item; ++k) place(k);
    }

    kk::Ref<Assembly> assembly;
};

}  // namespace burger_test

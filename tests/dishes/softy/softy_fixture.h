// A fresh game for every softy test: a headless 1024x768 screen, recorded sound and ads,
// the game-wide variables as at process start, every screen registered. Touches and
// positions are given in design points, as the scenes lay themselves out.
#pragma once

#include "dishes/softy/Phase_4_Softy_Cup_View3.h"
#include "tests/support/game_fixture.h"

namespace softy_test {

using SoftyTest = game_test::GameTest;
using game_test::near;

// The batter scene running, with the gestures that put each ingredient in.
class BatterTest : public SoftyTest {
protected:
    using View3 = Phase_4_Softy_Cup_View3;
    void SetUp() override { freshBatter(); }
    // A new game with the batter running (also for tests that walk several cases).
    void freshBatter() {
        SoftyTest::SetUp();
        start("Phase_4_Softy_Cup_View3");
        batter = runningBatter();
        ASSERT_TRUE(batter);
    }
    kk::Ref<View3> runningBatter() const {
        kk::Scene* s = director().runningScene();
        if (!s || s->children().empty())
            return nullptr;
        return std::dynamic_pointer_cast<View3>(s->children().front());
    }
    kk::Sprite& hand() const { return *batter->hub->panel_hand; }

    // Stages of the batter: 1 flour, 2 sugar, 3 milk, 4 the three eggs, 5 vanilla. A pour
    // is a drag from home to the pour point, then the pouring and the way home.
    void pour(int stage) {
        static constexpr float kPours[6][4] = {{0, 0, 0, 0},         {722, 425, 563, 539},
                                               {807, 354, 625, 489}, {907, 316, 602, 457},
                                               {0, 0, 0, 0},         {983, 223, 602, 457}};
        if (stage == 4) {
            for (int e = 1; e <= 3; ++e) openEgg(e);
            return;
        }
        const float* p = kPours[stage];
        drag(p[0], p[1], p[2], p[3]);
        seconds(2.6f);
    }
    // Everything up to and with `stage` in (0: nothing).
    void reach(int stage) {
        for (int k = 1; k <= stage; ++k) pour(k);
    }
    // Knock the egg on the rim, carry it over the bowl, tap it, let it open.
    void openEgg(int e) {
        static constexpr float kHomes[4][2] = {{0, 0}, {184, 403}, {130, 343}, {91, 393}};
        drag(kHomes[e][0], kHomes[e][1], 300, 330);
        drag(kHomes[e][0], kHomes[e][1], 478, 511);
        tap(478, 511);
        seconds(1.6f);
    }

    kk::Ref<View3> batter;
};

}  // namespace softy_test

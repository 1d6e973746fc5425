// A fresh game for every tikki test (headless 1024x768, recorded sound and ads, the
// game-wide variables as at process start), with the gestures of each step as a child
// makes them. Positions are design points.
#pragma once

#include <string>

#include "app/game_state.h"
#include "tests/support/game_fixture.h"

namespace tikki_test {

using game_test::near;

class TikkiTest : public game_test::GameTest {
protected:
    // The running scene's layer as a T (null if it is not one).
    template <class T>
    kk::Ref<T> running() const {
        kk::Scene* s = director().runningScene();
        if (!s || s->children().empty())
            return nullptr;
        return std::dynamic_pointer_cast<T>(s->children().front());
    }
    // A new game, as at the start of a test, for tests that walk several cases.
    void fresh() {
        GameTest::SetUp();
        audio.calls.clear();
    }
    int loops() const { return audio.loopingEffectsPlaying(); }
    // A design point of a node's screen position.
    kk::Vec2 designOf(const kk::Node& n) const { return design(n.position()); }

    // Onion chopping: bring the knife from where it lies to the mark and tap it.
    void cutAt(float knifeX, float knifeY, float markX, float markY) {
        drag(knifeX, knifeY, markX - 40, markY, 10);
        tap(knifeX == 110 ? markX - 40 : knifeX, knifeX == 110 ? markY : knifeY);
        seconds(1.1f);
    }
    // All eight cuts, with the knife picked up again for the second pass.
    void chopOnion() {
        static constexpr float kCuts[8][4] = {
            {110, 251, 598, 276}, {595, 250, 561, 276}, {579, 250, 519, 276}, {528, 250, 483, 276},
            {508, 250, 438, 276}, {110, 251, 570, 277}, {567, 230, 549, 276}, {549, 230, 542, 276}};
        for (int c = 0; c < 8; ++c) {
            cutAt(kCuts[c][0], kCuts[c][1], kCuts[c][2], kCuts[c][3]);
            if (c == 4)
                seconds(1.1f);  // the second pass begins
        }
    }
    // Grinder: the salmon into the mouth, where the hand shows, and `presses` presses.
    void grind(int presses) {
        drag(897, 372, 631, 588);
        for (int p = 0; p < presses; ++p) {
            tap(610, 420);
            seconds(0.4f);
        }
    }
};

}  // namespace tikki_test

// A fresh game for every cake test (headless 1024x768, recorded sound and ads, the
// game-wide variables as at process start), with the gestures that make the cake.
// Touches and positions are in design points, as the scenes lay themselves out.
#pragma once

#include <memory>
#include <string>

#include "dishes/cake/Phase3_Cacke_View1.h"
#include "tests/support/game_fixture.h"

namespace cake_test {

using CakeTest = game_test::GameTest;
using game_test::near;

// The running scene's layer as a T, shared.
template <class T>
kk::Ref<T> running() {
    kk::Scene* s = kk::Director::instance().runningScene();
    if (!s || s->children().empty())
        return nullptr;
    return std::dynamic_pointer_cast<T>(s->children().front());
}

// Sprites of `node` (not below) showing `picture`.
inline int countPictures(const kk::Node& node, const std::string& picture) {
    int n = 0;
    for (const auto& child : node.children())
        if (auto* s = dynamic_cast<kk::Sprite*>(child.get()); s && s->picture() == picture)
            ++n;
    return n;
}

// Where each of the batter's things lies, and where the child takes it.
struct Place {
    float x, y;
};
constexpr Place kFlourHome{650, 435}, kSugarHome{725, 373}, kMilkHome{827, 362},
    kCocoaHome{897, 304}, kVanillaHome{983, 223};
constexpr Place kEggHomes[4] = {{0, 0}, {184, 403}, {130, 343}, {91, 393}};
constexpr Place kRim{300, 330}, kEggSpot{409, 459};

// The batter scene running, with the gestures that put each thing in.
class CakeBatterTest : public CakeTest {
protected:
    using View1 = Phase3_Cacke_View1;
    void SetUp() override { freshBatter(); }
    // A new game with the batter running (also for tests that walk several cases).
    void freshBatter() {
        CakeTest::SetUp();
        start("Phase3_Cacke_View1");
        batter = running<View1>();
        ASSERT_TRUE(batter);
    }
    kk::Sprite& hand() const { return *batter->hub->panel_hand; }

    // Stages: 1 flour, 2 the three eggs, 3 sugar, 4 milk, 5 cocoa, 6 vanilla. A pour is a
    // drag from home to the pour spot above the bowl, the pour and the way home.
    void pour(int stage) {
        struct Pour {
            Place from, to;
            float wait;
        };
        static constexpr Pour kPours[7] = {{},
                                           {kFlourHome, {457, 516}, 3.6f},
                                           {},
                                           {kSugarHome, {565, 450}, 2.6f},
                                           {kMilkHome, {457, 516}, 2.6f},
                                           {kCocoaHome, {536, 487}, 3.6f},
                                           {kVanillaHome, {536, 487}, 3.6f}};
        if (stage == 2) {
            for (int e = 1; e <= 3; ++e) openEgg(e);
            return;
        }
        const Pour& p = kPours[stage];
        drag(p.from.x, p.from.y, p.to.x, p.to.y);
        seconds(p.wait);
    }
    // Everything up to and with `stage` in (0: nothing).
    void reach(int stage) {
        for (int k = 1; k <= stage; ++k) pour(k);
    }
    // Knock the egg on the rim, carry it over the bowl, tap it, let it open.
    void openEgg(int e) {
        drag(kEggHomes[e].x, kEggHomes[e].y, kRim.x, kRim.y);
        drag(kEggHomes[e].x, kEggHomes[e].y, kEggSpot.x, kEggSpot.y);
        tap(kEggSpot.x, kEggSpot.y);
        seconds(1.6f);
    }

    kk::Ref<View1> batter;
};

}  // namespace cake_test

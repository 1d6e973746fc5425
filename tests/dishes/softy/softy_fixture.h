// A fresh game for every softy test: a headless 1024x768 screen, recorded sound and ads,
// the game-wide variables as at process start, every screen registered. Touches and
// positions are given in design points, as the scenes lay themselves out.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/ad_bridge.h"
#include "app/game_state.h"
#include "app/screen_registry.h"
#include "dishes/register_dishes.h"
#include "dishes/softy/Phase_4_Softy_Cup_View3.h"
#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "engine/recording_audio.h"
#include "menus/register_menus.h"

namespace softy_test {

class SoftyTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& d = kk::Director::instance();
        d.reset();
        d.setBackend(&backend);
        d.setAudioOverride(&audio);
        AdBridge::calls().clear();
        game::resetGameState();
        registerMenus();
        registerDishes();
    }
    void TearDown() override {
        auto& d = kk::Director::instance();
        d.reset();
        d.setAudioOverride(nullptr);
        d.setBackend(nullptr);
    }

    static kk::Director& director() { return kk::Director::instance(); }

    // Runs a registered screen and its first frame.
    void start(const std::string& name) {
        auto scene = makeScreen(name);
        ASSERT_TRUE(scene) << name << " is not registered";
        director().runWithScene(scene);
        frames(1);
    }
    std::string runningName() const {
        kk::Scene* s = director().runningScene();
        return s ? s->layerClassName() : "(none)";
    }
    // The running scene's layer, if it is a T.
    template <class T>
    T* layer() const {
        kk::Scene* s = director().runningScene();
        if (!s || s->children().empty()) return nullptr;
        return dynamic_cast<T*>(s->children().front().get());
    }

    // A design point on this screen, and back.
    kk::Vec2 pt(float x, float y) const {
        const kk::Size s = backend.screenSize();
        return {x * s.width / 1024, y * s.height / 768};
    }
    kk::Vec2 design(kk::Vec2 p) const {
        const kk::Size s = backend.screenSize();
        return {p.x * 1024 / s.width, p.y * 768 / s.height};
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) director().frame();
    }
    static void seconds(float s) {
        frames(static_cast<int>(s / director().animationInterval() + 0.5));
    }

    // One finger, each step followed by a frame, as a child's touches arrive.
    void down(float x, float y) {
        director().touchBegan(0, pt(x, y));
        frames(1);
    }
    void move(float x, float y) {
        director().touchMoved(0, pt(x, y));
        frames(1);
    }
    void up(float x, float y) {
        director().touchEnded(0, pt(x, y));
        frames(1);
    }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
    // Down, a straight path in `steps` moves, and up at the end.
    void drag(float x0, float y0, float x1, float y1, int steps = 20) {
        down(x0, y0);
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            move(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
        }
        up(x1, y1);
    }

    // Effects played so far: all of them, or those of one file.
    int effects(const std::string& file = "") const {
        return static_cast<int>(std::count_if(audio.calls.begin(), audio.calls.end(), [&](const kk::AudioCall& c) {
            return c.kind == kk::AudioCall::Kind::Effect && (file.empty() || c.file == file);
        }));
    }

    kk::HeadlessBackend backend{kk::Size(1024, 768)};
    kk::RecordingAudio audio;
};

// Near enough for positions that went through the ratios and back (screen points).
inline ::testing::AssertionResult near(kk::Vec2 got, kk::Vec2 want, float tolerance = 0.5f) {
    if (std::abs(got.x - want.x) <= tolerance && std::abs(got.y - want.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") is not near ("
                                         << want.x << ", " << want.y << ")";
}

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
        if (!s || s->children().empty()) return nullptr;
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

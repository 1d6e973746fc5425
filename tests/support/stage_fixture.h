// A fresh stage for every test of the menus: a headless 1024x768 screen (or another size),
// recorded sound and ads, the game-wide variables as at process start, the menus
// registered alone (the dishes are the game fixture's): screens and dishes an earlier test
// registered are gone. Touches and positions are given in
// design points, as the scenes lay themselves out.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/ad_bridge.h"
#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/screen_registry.h"
#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "engine/recording_audio.h"
#include "menus/register_menus.h"

namespace stage_test {

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& d = kk::Director::instance();
        d.reset();
        d.setBackend(&backend);
        d.setAudioOverride(&audio);
        AdBridge::calls().clear();
        clearScreens();
        clearDishes();
        game::resetGameState();
        registerMenus();
    }
    void TearDown() override {
        auto& d = kk::Director::instance();
        d.reset();
        d.setAudioOverride(nullptr);
        d.setBackend(nullptr);
    }

    // The test started again on a screen of `size`.
    void onScreen(kk::Size size) {
        backend = kk::HeadlessBackend(size);
        SetUp();
    }
    static std::string sizeName(kk::Size s) {
        return std::to_string(static_cast<int>(s.width)) + "x" +
               std::to_string(static_cast<int>(s.height));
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
        if (!s || s->children().empty())
            return nullptr;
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
    // A child stirring: `rounds` circles of `rx` by `ry` around (cx, cy), 36 moves a round,
    // the finger down from the circle's right-hand point to the end.
    void stir(float cx, float cy, float rx, float ry, int rounds) {
        down(cx + rx, cy);
        for (int k = 1; k <= rounds * 36; ++k) {
            const float a = static_cast<float>(k) * 3.14159265f / 18;
            move(cx + rx * std::cos(a), cy + ry * std::sin(a));
        }
        up(cx + rx, cy);
    }
    // Watched every quarter of a second for `span` seconds: the longest that `shows` was
    // false.
    float longestWithout(const std::function<bool()>& shows, float span = 10) {
        float gone = 0, longest = 0;
        for (int k = 0; k < static_cast<int>(span * 4); ++k) {
            seconds(0.25f);
            gone = shows() ? 0 : gone + 0.25f;
            longest = std::max(longest, gone);
        }
        return longest;
    }

    // Effects played so far: all of them, or those of one file.
    int effects(const std::string& file = "") const {
        return static_cast<int>(
            std::count_if(audio.calls.begin(), audio.calls.end(), [&](const kk::AudioCall& c) {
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
    return ::testing::AssertionFailure()
           << "(" << got.x << ", " << got.y << ") is not near (" << want.x << ", " << want.y << ")";
}

}  // namespace stage_test

// The window on SDL's offscreen video driver (no display needed): taps land where the
// game is drawn at any window size, full screen toggles, and minimising stops the frame
// loop and holds the sound until the window comes back.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/viewport.h"

namespace {

using kk::Size;
using kk::Vec2;

// Records where each touch arrives, in game points.
class Recorder : public kk::Layer {
public:
    std::vector<Vec2> began;
    bool init() override {
        auto l = std::make_unique<kk::TouchListener>();
        l->onBegan = [this](const kk::Touch& t) {
            began.push_back(t.location);
            return true;
        };
        setTouchListener(std::move(l));
        return true;
    }
};

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        kk::setResourceDir(KK_SDL_RESOURCES);
        backend = kk::sdl::createWindowBackend(game, "test");
        ASSERT_TRUE(backend) << "the offscreen video driver should give a window";
        for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
        ASSERT_TRUE(window);
        auto& d = kk::Director::instance();
        d.reset();
        d.setBackend(backend.get());
        recorder = std::make_shared<Recorder>();
        recorder->init();
        auto scene = kk::Scene::create();
        scene->addChild(recorder);
        d.runWithScene(scene);
        d.frame();
        pump();  // the window's own first events
    }
    void TearDown() override {
        auto& d = kk::Director::instance();
        d.reset();
        d.setBackend(nullptr);
        backend.reset();
    }
    void pump() { backend->pumpEvents(kk::Director::instance()); }
    void click(float x, float y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(window);
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(x + 0.5f);
            e.button.y = static_cast<int>(y + 0.5f);
            SDL_PushEvent(&e);
        }
        pump();
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window);
        e.window.event = what;
        SDL_PushEvent(&e);
        pump();
    }

    const Size game{1024, 768};
    std::unique_ptr<kk::Backend> backend;
    SDL_Window* window = nullptr;
    std::shared_ptr<Recorder> recorder;
};

TEST_F(SdlWindowTest, AClickOnTheDrawnCentreOfAButtonHitsItAfterAResize) {
    const Vec2 button(961, 633);
    for (Size size : {Size(1024, 768), Size(1400, 700), Size(700, 900)}) {
        SCOPED_TRACE(size.width);
        SDL_SetWindowSize(window, static_cast<int>(size.width), static_cast<int>(size.height));
        pump();
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        const kk::Viewport v =
            kk::Viewport::fit(game, Size(static_cast<float>(w), static_cast<float>(h)));
        recorder->began.clear();
        click(v.left + button.x * v.scale, v.top + (game.height - button.y) * v.scale);
        ASSERT_EQ(recorder->began.size(), 1u);
        EXPECT_NEAR(recorder->began[0].x, button.x, 1.5f);
        EXPECT_NEAR(recorder->began[0].y, button.y, 1.5f);
        EXPECT_EQ(backend->screenSize().width, game.width) << "the game's own size stays";
    }
}

TEST_F(SdlWindowTest, F11TogglesFullScreen) {
    auto press = [this](SDL_Scancode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.keysym.scancode = key;
        SDL_PushEvent(&e);
        pump();
    };
    press(SDL_SCANCODE_F11);
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    press(SDL_SCANCODE_F11);
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

TEST_F(SdlWindowTest, MinimisingStopsTheFrameLoopAndHoldsTheMusicUntilRestored) {
    auto& d = kk::Director::instance();
    int backgrounds = 0, foregrounds = 0;
    d.onEnterBackground = [&] {
        ++backgrounds;
        d.stopAnimation();
    };
    d.onEnterForeground = [&] {
        ++foregrounds;
        d.startAnimation();
    };
    backend->audio().playMusic("BG.mp3", true);
    const bool music = Mix_PlayingMusic();
    const double before = d.time();

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_FALSE(d.isAnimating());
    if (music) {
        EXPECT_TRUE(Mix_PausedMusic());
    }
    d.frame();
    EXPECT_EQ(d.time(), before) << "no frame runs in the background";
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(backgrounds, 1) << "a second minimise changes nothing";

    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(foregrounds, 1);
    EXPECT_TRUE(d.isAnimating());
    if (music) {
        EXPECT_FALSE(Mix_PausedMusic());
    }
    d.frame();
    EXPECT_GT(d.time(), before);
    EXPECT_EQ(d.runningScene()->children().front(), recorder) << "the same scene goes on";
}

}  // namespace

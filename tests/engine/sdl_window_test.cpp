// The window on SDL's offscreen video driver (no display needed): taps land where the
// game is drawn at any window size, a still frame is drawn again when the window system
// asks, the game keeps its shape in and out of full screen, and minimising stops the frame
// loop and holds the sound until the window comes back, and a window resized onto more
// pixels reads a denser set of pictures on the screen it shows; a switch's presses (Space,
// Enter, the other mouse buttons) reach the input filter.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/picture_density.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/window_fit.h"
#include "engine/viewport.h"

namespace {

using kk::Size;
using kk::Vec2;

// Records where each touch arrives, in game points.
class Recorder : public kk::Layer {
public:
    std::vector<Vec2> began;
    std::vector<std::string> phases;  // "began 0", "ended 0": each phase and touch, in order
    bool init() override {
        auto l = std::make_unique<kk::TouchListener>();
        l->onBegan = [this](const kk::Touch& t) {
            began.push_back(t.location);
            phases.push_back("began " + std::to_string(t.id));
            return true;
        };
        l->onEnded = [this](const kk::Touch& t) {
            phases.push_back("ended " + std::to_string(t.id));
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
    // As the frame loop does: the window's input, then to the director.
    void pump() {
        std::vector<kk::InputEvent> events;
        backend->takeInput(events);
        for (const kk::InputEvent& e : events) kk::FrameLoop::deliver(kk::Director::instance(), e);
    }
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
        // The resize has to be pumped before the click, so that the backend has seen the new size
        // by the time it maps the touch.
        pump();
        int w = 0, h = 0;
        // The fit is worked out from the size the window really has, not the size that was asked
        // for.
        SDL_GetWindowSize(window, &w, &h);
        const kk::Viewport v =
            kk::Viewport::fit(game, Size(static_cast<float>(w), static_cast<float>(h)));
        recorder->began.clear();
        // Game y runs upwards and window y downwards, hence the subtraction. At 1400 x 700 the
        // scale is 700/768 and the left bar 233.3, so (961, 633) is clicked at about (1109, 123).
        click(v.left + button.x * v.scale, v.top + (game.height - button.y) * v.scale);
        ASSERT_EQ(recorder->began.size(), 1u);
        // Half a pixel of rounding grows when the game is drawn small: at 700 x 900 the scale is
        // about 0.68, so it is worth about 0.73 game points. The tolerance of 1.5 covers that.
        EXPECT_NEAR(recorder->began[0].x, button.x, 1.5f);
        EXPECT_NEAR(recorder->began[0].y, button.y, 1.5f);
        EXPECT_EQ(backend->screenSize().width, game.width) << "the game's own size stays";
    }
}

TEST_F(SdlWindowTest, APressAndReleaseWithinOneFrameAreATap) {
    // A touchpad's tap: both arrive before the next frame takes the window's input.
    recorder->phases.clear();
    click(512, 384);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = 3;
        e.tfinger.x = e.tfinger.y = 0.5f;
        SDL_PushEvent(&e);
    }
    pump();
    kk::Director::instance().frame();
    EXPECT_EQ(recorder->phases,
              (std::vector<std::string>{"began 0", "ended 0", "began 1", "ended 1"}));
}

TEST_F(SdlWindowTest, AResizedWindowReadsTheSetForItsPixelsOnTheRunningScreenOnceItIsMade) {
    std::vector<std::string> said;
    const int sink = kk::addLogSink([&](const std::string& line) { said.push_back(line); });
    auto& d = kk::Director::instance();
    d.runningScene()->addChild(kk::Sprite::create("home.png"));
    const kk::Scene* scene = d.runningScene();
    auto show = [&] {  // as the game's run does each frame
        d.frame();
        std::vector<kk::DrawItem> items;
        d.collectDrawItems(items);
        backend->present(items, {"", d.scenesEntered(), game});
    };
    show();
    EXPECT_EQ(kk::pictureDensity(), 1) << "1024 x 768 pixels";
    struct Step {
        Size window;
        int set;
    };
    for (const Step& s : {Step{{2048, 1536}, 2}, Step{{1400, 700}, 1}, Step{{3000, 2000}, 3}}) {
        SCOPED_TRACE(s.window.width);
        said.clear();
        SDL_SetWindowSize(window, static_cast<int>(s.window.width),
                          static_cast<int>(s.window.height));
        pump();
        show();
        EXPECT_EQ(kk::pictureDensity(), s.set) << "chosen at once, for the screen shown";
        const std::string drawn = "the " + std::to_string(s.set) + "x set is drawn from now on";
        auto renewed = [&] {
            for (const std::string& line : said)
                if (line.find(drawn) != std::string::npos)
                    return true;
            return false;
        };
        // The pictures are decoded on the workers meanwhile.
        for (int i = 0; i < 2000 && !renewed(); ++i) {
            SDL_Delay(2);
            pump();
            show();
        }
        EXPECT_TRUE(renewed());
        EXPECT_EQ(d.runningScene(), scene) << "the same screen goes on";
    }
    kk::removeLogSink(sink);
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
    // SDL's desktop full screen flag contains this bit too, so the check holds for either kind of
    // full screen.
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    press(SDL_SCANCODE_F11);
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

// What a switch sends reaches the input filter as presses, through the frame's events;
// the keys the window keeps for itself and a held key's repeats do not.
TEST_F(SdlWindowTest, ASwitchsPressesReachTheInputFilter) {
    struct Presses : kk::InputFilter {
        bool touch(Phase, int, Vec2) override { return false; }
        bool keyPressed(int code) override {
            count += code == kk::kKeySelect;
            return true;
        }
        void frame() override {}
        int count = 0;
    } presses;
    kk::Director::instance().setInputFilter(&presses);
    auto key = [this](SDL_Scancode code, Uint16 mod, Uint8 repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    };
    auto button = [this](Uint8 which) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = which;
        SDL_PushEvent(&e);
    };
    const struct {
        std::function<void()> send;
        int presses;
    } cases[] = {
        {[&] { key(SDL_SCANCODE_SPACE, 0, 0); }, 1},
        {[&] { key(SDL_SCANCODE_RETURN, 0, 0); }, 1},
        {[&] { key(SDL_SCANCODE_KP_ENTER, 0, 0); }, 1},
        {[&] { button(SDL_BUTTON_RIGHT); }, 1},
        {[&] { button(SDL_BUTTON_MIDDLE); }, 1},
        {[&] { key(SDL_SCANCODE_SPACE, 0, 1); }, 0},  // held down
        {[&] { key(SDL_SCANCODE_A, 0, 0); }, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        presses.count = 0;
        cases[i].send();
        pump();
        EXPECT_EQ(presses.count, cases[i].presses) << "case " << i;
    }
    kk::Director::instance().setInputFilter(nullptr);
}

TEST_F(SdlWindowTest, MinimisingStopsTheFrameLoopAndHoldsTheMusicUntilRestored) {
    auto& d = kk::Director::instance();
    int backgrounds = 0, foregrounds = 0;
    // The hooks stop and start the animation themselves, so isAnimating() below shows that the
    // backend called them.
    d.onEnterBackground = [&] {
        ++backgrounds;
        d.stopAnimation();
    };
    d.onEnterForeground = [&] {
        ++foregrounds;
        d.startAnimation();
    };
    backend->audio().playMusic("BG.mp3", true);
    // Music may not start on a machine without a usable decoder or device, so the pause checks
    // apply only if it is playing.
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
    // Time must move on again from the value held during the pause, with the recorder's scene
    // still running.
    d.frame();
    EXPECT_GT(d.time(), before);
    EXPECT_EQ(d.runningScene()->children().front(), recorder) << "the same scene goes on";
}

// On SDL's software renderer what was presented can be read back, so a repaint shows.
class SdlRepaintTest : public SdlWindowTest {
protected:
    void SetUp() override {
        // SDL reads this when the renderer is created, which happens in the base SetUp, so it must
        // come first.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        SdlWindowTest::SetUp();
    }
    void TearDown() override {
        SdlWindowTest::TearDown();
        // Environment variables outlast the test, so this is undone to leave later tests their
        // usual renderer.
        unsetenv("SDL_RENDER_DRIVER");
    }
    // The window's pixel at (x, y) as 0xRRGGBB.
    Uint32 pixel(int x, int y) {
        SDL_Renderer* r = SDL_GetRenderer(window);
        // SDL limits reading to the current viewport, so it is widened to the whole window.
        // Otherwise a pixel in the bars could be left out and read as zero.
        SDL_RenderSetViewport(r, nullptr);
        const SDL_Rect one{x, y, 1, 1};
        Uint8 rgba[4] = {};
        // RGBA32 means the bytes come as red, green, blue, alpha on any byte order. The pitch is 4
        // because the row is a single pixel.
        EXPECT_EQ(SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0);
        return static_cast<Uint32>(rgba[0]) << 16 | rgba[1] << 8 | rgba[2];
    }
    // What a window system does to a window it has hidden or resized: the contents go.
    void loseContents() {
        SDL_Renderer* r = SDL_GetRenderer(window);
        SDL_RenderSetViewport(r, nullptr);
        // Black cannot be mistaken for the red frame, so a red pixel afterwards proves a new
        // drawing.
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
};

constexpr Uint32 kRed = 0xff0000;
// Packed the same way as pixel() packs its result, so the two compare directly.
constexpr Uint32 kBar = kk::kLetterbox.r << 16 | kk::kLetterbox.g << 8 | kk::kLetterbox.b;

kk::DrawItem redScreen() {
    kk::DrawItem red;
    red.kind = kk::DrawItem::Kind::Fill;
    red.r = 255;
    return red;
}

TEST_F(SdlRepaintTest, AStillFrameIsDrawnAgainWhenTheWindowIsExposedOrRestored) {
    ASSERT_TRUE(SDL_GetRenderer(window));
    backend->present({redScreen()}, {});
    ASSERT_EQ(pixel(512, 384), kRed);
    // Nothing new is presented by the game: the backend alone must draw again.
    for (Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
        SCOPED_TRACE(static_cast<int>(what));
        loseContents();
        windowEvent(what);
        EXPECT_EQ(pixel(512, 384), kRed);
    }
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    loseContents();
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(pixel(512, 384), kRed) << "restored from minimised";
}

TEST_F(SdlRepaintTest, AResizedWindowShowsTheNewFitWithBarsAtOnce) {
    backend->present({redScreen()}, {});
    loseContents();
    SDL_SetWindowSize(window, 1400, 700);
    pump();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    ASSERT_EQ(w, 1400);
    EXPECT_EQ(pixel(700, 350), kRed);
    EXPECT_EQ(pixel(10, 350), kBar);
    EXPECT_EQ(pixel(1390, 350), kBar);
}

TEST(SdlWindowShapeTest, TheGameKeepsAShapeBetween4By3And16By9AndFullScreenOnlyAddsBars) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    kk::setResourceDir(KK_SDL_RESOURCES);
    // The room asked for and the game size expected. A room of 844 x 390 is wider than 16:9, so
    // the width is cut to 390 * 16 / 9, which is 693 in whole points.
    struct Case {
        Size room;
        bool fullscreen;
        Size screen;
    };
    // The offscreen display is 4:3: a full screen that took the display's shape would
    // give 1024 x 768.
    const Case cases[] = {
        {{844, 390}, false, {693, 390}},
        {{1280, 720}, true, {1280, 720}},
        {{844, 390}, true, {693, 390}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room.width);
        SCOPED_TRACE(c.fullscreen);
        // The backend is destroyed at the end of each turn, so every case starts with a new
        // window.
        auto window = kk::sdl::createWindowBackend(c.room, "test", c.fullscreen);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->screenSize().width, c.screen.width);
        EXPECT_EQ(window->screenSize().height, c.screen.height);
    }
}

TEST(WindowFitTest, TheWindowAndItsFrameLieInTheUsableAreaInTheGamesShape) {
    struct Case {
        Size room;
        SDL_Rect usable;
        kk::sdl::WindowFrame frame;
        SDL_Rect place;
    };
    const Case cases[] = {
        // A 1366 x 768 laptop, a title bar of 20 pixels: shrunk to fit below it, centred.
        {{1024, 768}, {0, 0, 1366, 768}, {20, 1, 5, 1}, {188, 20, 990, 743}},
        // A panel on top and plenty of room: as asked, centred in what is left.
        {{1024, 768}, {0, 32, 1920, 1048}, {24, 2, 2, 2}, {448, 183, 1024, 768}},
        // A second display to the right, a wide game.
        {{1280, 720}, {1920, 0, 1280, 800}, {30, 4, 4, 4}, {1924, 55, 1272, 715}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usable.w);
        const SDL_Rect p = kk::sdl::placeWithFrame(c.room, c.usable, c.frame);
        EXPECT_EQ(p.x, c.place.x);
        EXPECT_EQ(p.y, c.place.y);
        EXPECT_EQ(p.w, c.place.w);
        EXPECT_EQ(p.h, c.place.h);
        EXPECT_GE(p.x - c.frame.left, c.usable.x);
        EXPECT_GE(p.y - c.frame.top, c.usable.y);
        EXPECT_LE(p.x + p.w + c.frame.right, c.usable.x + c.usable.w);
        EXPECT_LE(p.y + p.h + c.frame.bottom, c.usable.y + c.usable.h);
    }
}

}  // namespace

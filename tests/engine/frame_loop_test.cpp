// The frame loop on a backend with a clock of its own: game time keeps to the clock however
// slowly frames are drawn, a stall is not raced through, input reaches the director as
// events, and a screen left alone rests until someone is there.
#include "engine/frame_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/action.h"
#include "tests/engine/headless_fixture.h"

namespace kk::test {
namespace {

// A window whose clock moves only when it draws (`drawSeconds` a frame) or waits.
class ClockWindow : public HeadlessBackend {
public:
    ClockWindow() : HeadlessBackend(Size(1024, 768)) {}
    bool isRealTime() const override { return true; }
    double clock() const override { return now; }
    void present(const std::vector<DrawItem>&, const FrameScene& scene) override {
        ++presents;
        shown = scene;
        now += drawSeconds;
    }
    // Input cuts a wait short, as in a window.
    void waitUntil(double due, bool) override {
        if (input.empty())
            now = std::max(now, due);
    }
    bool takeInput(std::vector<InputEvent>& events) override {
        events.insert(events.end(), input.begin(), input.end());
        input.clear();
        return true;
    }
    Audio& audio() override { return sound; }

    struct Sound : SilentAudio {
        bool effectSounding() override { return sounding; }
        bool sounding = false;
    } sound;
    double now = 100;
    double drawSeconds = 0;
    int presents = 0;
    FrameScene shown;
    std::vector<InputEvent> input;
};

class FrameLoopTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Director::instance().setBackend(&window);
    }
    // One step as a window's run takes it.
    void step() {
        Director::instance().frame();
        loop.pace();
        loop.takeInput();
    }
    // Steps until the clock has moved on `seconds`.
    void run(double seconds) {
        const double until = window.now + seconds;
        while (window.now < until) step();
    }
    ClockWindow window;
    FrameLoop loop{Director::instance(), window};
};

TEST_F(FrameLoopTest, GameTimeKeepsToTheClockHoweverSlowTheDrawing) {
    auto scene = runScene();
    auto moving = Sprite::create("green.png");
    scene->addChild(moving);
    moving->runAction(repeatForever(sequence(moveTo(1, {900, 0}), moveTo(1, {0, 0}))));
    // About 60, 7 and 3 frames a second: the game moves on 10 s in 10 s of the clock.
    for (double draw : {0.0, 0.143, 0.3}) {
        SCOPED_TRACE(draw);
        window.drawSeconds = draw;
        const double game = Director::instance().time();
        const int drawn = window.presents;
        run(10);
        EXPECT_NEAR(Director::instance().time() - game, 10, 0.3);
        const int frames = window.presents - drawn;
        EXPECT_NEAR(frames, draw == 0.0 ? 600 : 10 / draw, 3) << "several steps a drawn frame";
    }
}

TEST_F(FrameLoopTest, AStallIsNotRacedThrough) {
    runScene();
    run(1);
    const double game = Director::instance().time();
    window.now += 5;  // the machine froze
    step();
    step();
    EXPECT_NEAR(Director::instance().time() - game, 2 / 60.0, 1e-9);
    // And from there the steps keep to the clock again.
    const double later = window.now;
    run(1);
    EXPECT_NEAR(Director::instance().time() - game, window.now - later + 2 / 60.0, 0.05);
}

TEST_F(FrameLoopTest, TheBackendIsHandedTheSceneItDraws) {
    auto first = runScene();
    step();
    const unsigned long number = window.shown.number;
    auto second = Scene::create();
    second->addChild(std::make_shared<Layer>());
    second->setContentSize(Size(800, 600));
    Director::instance().replaceScene(second);
    step();
    EXPECT_EQ(window.shown.number, number + 1) << "a new scene, though its frame looks the same";
    EXPECT_EQ(window.shown.size.width, 800);
    EXPECT_EQ(window.shown.name, second->layerClassName());
    EXPECT_EQ(window.shown.name, "Layer");
}

// Records each touch's phase, and a pulse that repeats as the pointing hand's does.
class Pulsing : public Layer {
public:
    std::vector<std::string> heard;
    Ref<Sprite> hand;
    bool init() override {
        auto l = std::make_unique<TouchListener>();
        l->onBegan = [this](const Touch&) {
            heard.push_back("began");
            return true;
        };
        l->onEnded = [this](const Touch&) { heard.push_back("ended"); };
        setTouchListener(std::move(l));
        hand = Sprite::create("green.png");
        addChild(hand);
        hand->runAction(repeat(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.2f, 1.0f)), 100000));
        return true;
    }
};

class RestTest : public FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        layer = std::make_shared<Pulsing>();
        layer->init();
        auto scene = runScene();
        scene->addChild(layer);
        Director::instance().onRest = [this](bool resting) {
            changes.push_back(resting ? "rest" : "wake");
        };
    }
    void touch(InputEvent::Kind kind) { window.input.push_back({kind, 0, {500, 400}}); }
    std::shared_ptr<Pulsing> layer;
    std::vector<std::string> changes;
};

TEST_F(RestTest, AScreenLeftAloneRestsAndTheFirstTouchWakesItAndActs) {
    run(Director::kRestAfter - 1);
    EXPECT_FALSE(Director::instance().resting());
    run(1.5);
    ASSERT_TRUE(Director::instance().resting());
    EXPECT_EQ(changes, std::vector<std::string>{"rest"});

    // Held: no frame drawn, the pulse where it was, and game time going on with the clock.
    const float scale = layer->hand->scaleX();
    const int drawn = window.presents;
    const double game = Director::instance().time();
    run(20);
    EXPECT_EQ(window.presents, drawn);
    EXPECT_EQ(layer->hand->scaleX(), scale);
    EXPECT_NEAR(Director::instance().time() - game, 20, 0.05);

    touch(InputEvent::Kind::TouchBegan);
    const double touchedAt = window.now;
    for (int i = 0; i < FrameLoop::kMostStepsUndrawn && !window.input.empty(); ++i) step();
    EXPECT_EQ(window.now, touchedAt) << "taken at once";
    EXPECT_FALSE(Director::instance().resting());
    EXPECT_EQ(changes, (std::vector<std::string>{"rest", "wake"}));
    EXPECT_EQ(layer->heard, std::vector<std::string>{"began"}) << "the waking touch acts";
    touch(InputEvent::Kind::TouchEnded);
    run(0.2);
    EXPECT_EQ(layer->heard, (std::vector<std::string>{"began", "ended"}));
    EXPECT_NE(layer->hand->scaleX(), scale) << "the pulse goes on";
    EXPECT_GT(window.presents, drawn);
}

TEST_F(RestTest, NothingFiniteUnderWayAndSomeoneThereKeepTheScreenAwake) {
    struct Case {
        const char* what;
        std::function<void()> start;
        double restsAfter;  // seconds from the start of the screen
    };
    const std::vector<Case> cases = {
        {"a move that ends at 40 s",
         [this] {
             layer->runAction(moveTo(40, {1, 1}));
         },
         40},
        {"a one-shot call at 35 s", [this] { layer->scheduleOnce([](float) {}, 35, "late"); }, 35},
        {"a watch that comes again",
         [this] {
             struct Watch {
                 static void again(Node* n) {
                     n->scheduleWatch([n](float) { again(n); }, 0.5f, "watch");
                 }
             };
             Watch::again(layer.get());
         },
         Director::kRestAfter},
        {"the mouse moved at 20 s",
         [this] {
             layer->scheduleWatch([this](float) { window.input.push_back({}); }, 20, "mouse");
         },
         20 + Director::kRestAfter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.start();
        run(c.restsAfter - 0.5);
        EXPECT_FALSE(Director::instance().resting());
        run(1);
        EXPECT_TRUE(Director::instance().resting());
        TearDown();
    }
    // A sound effect still sounding.
    SetUp();
    window.sound.sounding = true;
    run(Director::kRestAfter + 5);
    EXPECT_FALSE(Director::instance().resting());
    window.sound.sounding = false;
    run(0.1);
    EXPECT_TRUE(Director::instance().resting());
}

TEST_F(RestTest, AVirtualClockNeverRests) {
    // Headless runs step without the loop's pacing: every replay and trace stays as it was.
    frames(60 * 60);
    EXPECT_FALSE(Director::instance().resting());
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace kk::test

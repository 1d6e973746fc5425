// The pointing hand in the trace, and the child player on small scenes of its own: it
// does what the hand shows (a tap on the fingertip, a drag along a sweep, a drop where
// the hand pulses while a piece is carried), and a hand that leads nowhere strands it.
#include "tools/child_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_helpers.h"
#include "app/scene_layer.h"
#include "app/screen_registry.h"
#include "tests/support/game_fixture.h"
#include "tools/game_run.h"

namespace {

// The hand's fingertip is 47 design points above its middle when it points up.
constexpr float kTipAbove = 47;

// A hand that waits half a second, shows at (200, 300), moves to (600, 300), stands there
// half a second and hides.
class Child_Sweep_Fixture : public Screen<Child_Sweep_Fixture> {
public:
    bool init() override {
        if (!Layer::init())
            return false;
        initCommon();
        auto hand = addPicture("hand.png", 200, 300);
        hand->setVisible(false);
        hand->runAction(kk::sequence(kk::moveTo(0.5f, at(200, 300)), kk::show(),
                                     kk::moveTo(1.0f, at(600, 300)), kk::moveTo(0.5f, at(600, 300)),
                                     kk::hide()));
        return true;
    }
};

// The hand pulses on a button that does nothing.
class Child_Stuck_Fixture : public Screen<Child_Stuck_Fixture> {
public:
    bool init() override {
        if (!Layer::init())
            return false;
        initCommon();
        addPicture("next.png", 512, 384 + kTipAbove + 30);
        addPicture("hand.png", 512, 384)->runAction(handPulse());
        return true;
    }
};

// Three steps a hand shows: tap the button; drag the piece along the sweep, and while it
// is carried the hand pulses somewhere else, where it must be let go. Then the next scene.
class Child_Steps_Fixture : public Screen<Child_Steps_Fixture> {
public:
    bool init() override {
        if (!Layer::init())
            return false;
        initCommon();
        button = addPicture("next.png", 300, 300 + kTipAbove);
        piece = addPicture("next.png", 700, 200 + kTipAbove);
        piece->setVisible(false);
        hand = addPicture("hand.png", 300, 300);
        hand->runAction(handPulse());
        return true;
    }
    bool onTouchBegan(const kk::Touch& t) override {
        const kk::Vec2 p = design(t.location);
        if (step == 0 && near(p, {300, 300 + kTipAbove}, 40)) {
            step = 1;
            piece->setVisible(true);
            parkHand(*hand, at(-1000, -1000));
            sweepHand(*hand, at(700, 200), at(800, 500), 0, 0);
        } else if (step == 1 && near(p, {700, 200 + kTipAbove}, 40)) {
            carrying = true;
        }
        return true;
    }
    void onTouchMoved(const kk::Touch& t) override {
        if (!carrying)
            return;
        piece->setPosition(t.location);
        // Half way, the hand shows where the piece goes instead.
        if (design(t.location).y > 300 && !pulsingAtDrop) {
            pulsingAtDrop = true;
            parkHand(*hand, at(200, 600 - kTipAbove));
            hand->setRotation(0);
            hand->setVisible(true);
            hand->runAction(handPulse());
        }
    }
    void onTouchEnded(const kk::Touch& t) override {
        if (!carrying)
            return;
        carrying = false;
        if (near(design(t.location), {200, 600}, 40))
            changeScene(makeScreen("Child_Stuck_Fixture"));
        else
            piece->setPosition(at(700, 200 + kTipAbove));
    }

private:
    kk::Vec2 design(kk::Vec2 p) const { return {p.x / widthRatio, p.y / heightRatio}; }
    static bool near(kk::Vec2 a, kk::Vec2 b, float within) {
        return std::hypot(a.x - b.x, a.y - b.y) <= within;
    }
    kk::Ref<kk::Sprite> button, piece, hand;
    int step = 0;
    bool carrying = false, pulsingAtDrop = false;
};

class ChildPlayerTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        registerScreenClass<Child_Sweep_Fixture>("Child_Sweep_Fixture");
        registerScreenClass<Child_Stuck_Fixture>("Child_Stuck_Fixture");
        registerScreenClass<Child_Steps_Fixture>("Child_Steps_Fixture");
        director().setViewFactory(
            [this](const std::string&) -> kk::Backend* { return sized ? sized.get() : &backend; });
    }
    void TearDown() override {
        director().setViewFactory(nullptr);
        GameTest::TearDown();
    }
    static ReplayScript script(const std::string& text) {
        ReplayScript s;
        std::string error;
        EXPECT_TRUE(parseReplay("fixture.replay", text, s, error)) << error;
        return s;
    }
    // The child's run from a screen: its status and what it wrote on standard error.
    int childFrom(const std::string& screen, long steps, unsigned long seed, std::string& said) {
        director().setBackend(nullptr);
        GameRun run(nullptr, "");
        EXPECT_TRUE(run.launch());
        EXPECT_EQ(run.runScript(script("goto " + screen + "\n")), 0);
        testing::internal::CaptureStderr();
        const int status = run.runChild(steps, seed);
        said = testing::internal::GetCapturedStderr();
        return status;
    }
    std::unique_ptr<kk::HeadlessBackend> sized;  // another size than the fixture's
};

TEST_F(ChildPlayerTest, TheTraceTellsWhereTheHandShowsMovesAndHides) {
    for (kk::Size size : {kk::Size(1024, 768), kk::Size(1280, 720)}) {
        SCOPED_TRACE(size.width);
        sized = std::make_unique<kk::HeadlessBackend>(size);
        const std::string path = testing::TempDir() + "hand_trace.jsonl";
        {
            Trace trace;
            ASSERT_TRUE(trace.open(path));
            director().setBackend(nullptr);
            GameRun run(&trace, "");
            ASSERT_TRUE(run.launch());
            ASSERT_EQ(run.runScript(script("goto Child_Sweep_Fixture\nwait 3\n")), 0);
            ASSERT_TRUE(trace.close());
        }
        std::ifstream in(path);
        std::vector<std::string> hands;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"ev\":\"hand\"") != std::string::npos)
                hands.push_back(line.substr(line.find("\"ev\"")));
        std::remove(path.c_str());
        const std::vector<std::string> want = {
            "\"ev\":\"hand\",\"do\":\"show\",\"hand\":0,\"x\":200,\"y\":347}",
            "\"ev\":\"hand\",\"do\":\"move\",\"hand\":0,\"x\":600,\"y\":347}",
            "\"ev\":\"hand\",\"do\":\"hide\",\"hand\":0,\"x\":600,\"y\":347}",
        };
        EXPECT_EQ(hands, want);
    }
}

TEST_F(ChildPlayerTest, DoesWhatTheHandShowsAndIsStuckWhereItLeadsNowhere) {
    for (unsigned long seed : {1ul, 2ul, 3ul}) {
        SCOPED_TRACE(seed);
        std::string said;
        // Through the three steps to the scene whose hand leads nowhere, and stuck there.
        EXPECT_EQ(childFrom("Child_Steps_Fixture", 1000, seed, said), 1);
        EXPECT_NE(said.find("child: stuck: no progress for 60.0 s in Child_Stuck_Fixture; the "
                            "last hint it saw: a hand pointing at (512, 43"),
                  std::string::npos)
            << said;
    }
}

TEST_F(ChildPlayerTest, TheSameSeedPlaysTheSameWay) {
    std::string first, again, other;
    childFrom("Home_Screen", 150, 5, first);
    childFrom("Home_Screen", 150, 5, again);
    childFrom("Home_Screen", 150, 6, other);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

}  // namespace

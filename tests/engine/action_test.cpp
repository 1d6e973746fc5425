// Actions and one-shot calls as the frame loop steps them, at 60 frames a second.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/headless_fixture.h"

namespace kk {
namespace {

// Checks when actions and delayed calls finish and what they leave on a node, by stepping the
// director frame by frame and reading the node in between. SetUp puts a sprite into a running
// scene, because a node outside one is not stepped. A test starts actions or schedules a call,
// steps some frames, and compares position, rotation, picture or callback counts. Seconds become
// frames by multiplying by 60, so 0.5 s is 30 frames. Several tests look one frame before the end
// as well as on it, to catch both early and late finishes.
class ActionTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        // The base SetUp comes first: it resets the director and sets the picture folder, which
        // the scene and the sprite below depend on.
        HeadlessTest::SetUp();
        scene = runScene();
        node = Sprite::create("box100x50.png");
        scene->addChild(node);
    }
    Ref<Scene> scene;
    Ref<Sprite> node;
};

struct EndCase {
    const char* name;
    std::function<ActionPtr()> make;
    int frames;  // frames until it is done
    std::function<void(Node&)> check;
};

// Steps each action to one frame before its end, where it must still count as running, then one
// frame more, where it must be gone. Targets are compared exactly, so an action has to land on its
// target and not just near it; only rotateBy gets a tolerance.
TEST_F(ActionTest, EndStatesAndTiming) {
    const EndCase cases[] = {
        {"moveTo",
         [] {
             return moveTo(0.5f, {120, -30});
         },
         30, [](Node& n) { EXPECT_EQ(n.position(), Vec2(120, -30)); }},
        {"scaleTo", [] { return scaleTo(1.0f, 2.5f); }, 60,
         [](Node& n) {
             EXPECT_EQ(n.scaleX(), 2.5f);
             EXPECT_EQ(n.scaleY(), 2.5f);
         }},
        {"scaleTo per axis", [] { return scaleTo(0.25f, 2, 0.5f); }, 15,
         [](Node& n) {
             EXPECT_EQ(n.scaleX(), 2);
             EXPECT_EQ(n.scaleY(), 0.5f);
         }},
        {"rotateTo", [] { return rotateTo(2.0f, 33.3f); }, 120,
         [](Node& n) { EXPECT_EQ(n.rotation(), 33.3f); }},
        {"rotateBy", [] { return rotateBy(1.0f, -450); }, 60,
         [](Node& n) { EXPECT_NEAR(n.rotation(), -450, 1e-3); }},
        {"hide", [] { return hide(); }, 1, [](Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"hide then show", [] { return sequence(hide(), show()); }, 1,
         [](Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"zero-length move",
         [] {
             return moveTo(0, {7, 8});
         },
         1, [](Node& n) { EXPECT_EQ(n.position(), Vec2(7, 8)); }},
        {"sequence adds durations",
         [] {
             // 0.25 + 0.25 + 0 + 0.5 = 1 s, or 60 frames: hide adds no time, and its effect
             // outlasts the move that follows.
             return sequence(moveTo(0.25f, {10, 0}), moveTo(0.25f, {10, 10}), hide(),
                             moveTo(0.5f, {20, 20}));
         },
         60,
         [](Node& n) {
             EXPECT_EQ(n.position(), Vec2(20, 20));
             EXPECT_FALSE(n.isVisible());
         }},
        {"sineIn",
         [] {
             return easeSineIn(moveTo(0.5f, {100, 50}));
         },
         30, [](Node& n) { EXPECT_EQ(n.position(), Vec2(100, 50)); }},
        {"backOut", [] { return easeBackOut(scaleTo(0.5f, 3)); }, 30,
         [](Node& n) { EXPECT_EQ(n.scaleX(), 3); }},
        {"bounceIn", [] { return easeBounceIn(rotateTo(0.5f, 90)); }, 30,
         [](Node& n) { EXPECT_EQ(n.rotation(), 90); }},
        {"repeat 3",
         [] {
             return repeat(moveTo(0.25f, {5, 5}), 3);
         },
         45, [](Node& n) { EXPECT_EQ(n.position(), Vec2(5, 5)); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one node, so what an earlier row left behind, such as a scale of 2.5 or
        // the hidden state, is undone first.
        node->stopAllActions();
        node->setPosition(0, 0);
        node->setScale(1);
        node->setRotation(0);
        node->setVisible(true);
        node->runAction(c.make());
        // For an instant action this steps no frames at all, so the next check shows that
        // runAction only queues it and the first frame carries it out.
        frames(c.frames - 1);
        EXPECT_EQ(node->numberOfRunningActions(), 1u) << "ends early";
        frames(1);
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << "ends late";
        c.check(*node);
    }
}

TEST_F(ActionTest, DurationsAddUp) {
    EXPECT_FLOAT_EQ(sequence(moveTo(0.25f, {}), hide(), rotateBy(0.5f, 1))->duration(), 0.75f);
    EXPECT_FLOAT_EQ(repeat(moveTo(0.25f, {}), 4)->duration(), 1.0f);
    EXPECT_FLOAT_EQ(repeat(moveTo(0.5f, {}), 1000000000)->duration(), 5e8f);
}

struct TurnCase {
    float from, to, midway;
};

// The shorter way round; a half turn goes the way the angles run.
TEST_F(ActionTest, RotateToTakesTheShorterWayAndEndsOnTarget) {
    // 0 to 270 turns by -90, so it passes -45 and is set to 270 at the end. 350 to 10 turns by +20
    // through 360. Half turns keep the sign of the difference: 10 to 190 and 190 to 10 both pass
    // 100. From 720 to 0 there is nothing to turn, so the angle stays 720 until the last frame
    // makes it 0.
    const TurnCase cases[] = {
        {0, 90, 45},    {0, 270, -45},  {350, 10, 360}, {-170, 170, -180}, {10, 190, 100},
        {190, 10, 100}, {0, -180, -90}, {720, 0, 720},  {45, 45, 45},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        node->setRotation(c.from);
        node->runAction(rotateTo(0.5f, c.to));
        frames(15);
        EXPECT_NEAR(node->rotation(), c.midway, 1e-3);
        EXPECT_EQ(node->numberOfRunningActions(), 1u);  // turning to where it is still waits
        frames(15);
        EXPECT_EQ(node->rotation(), c.to);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, OverlappingRotateByAddUp) {
    node->setRotation(30);
    node->runAction(rotateBy(0.5f, 90));
    node->runAction(rotateBy(1.0f, 90));
    frames(30);
    // After 30 frames the first turn is complete (90) and the second is half done (45), giving
    // 165. An action that wrote start plus progress, instead of adding its own step, would wipe
    // out the other's share.
    EXPECT_NEAR(node->rotation(), 30 + 90 + 45, 1e-3);
    frames(30);
    EXPECT_NEAR(node->rotation(), 30 + 180, 1e-3);
}

TEST_F(ActionTest, BackOutOvershootsMidway) {
    node->runAction(easeBackOut(moveTo(0.5f, {100, 0})));
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        furthest = std::max(furthest, node->position().x);
    }
    EXPECT_GT(furthest, 105);
    EXPECT_EQ(node->position().x, 100);
}

TEST_F(ActionTest, RepeatCountsRoundsExactly) {
    for (bool instant : {false, true}) {
        SCOPED_TRACE(instant ? "rounds of no length" : "timed rounds");
        int calls = 0;
        auto count = [&calls] { return callFunc([&calls] { ++calls; }); };
        node->runAction(instant ? repeat(count(), 3)
                                : repeat(sequence(rotateBy(0.1f, 10), count()), 3));
        frames(60);
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
    // The timed pass turns the node 3 times by 10 degrees; the instant one leaves the rotation
    // alone.
    EXPECT_NEAR(node->rotation(), 30, 1e-3);
}

// A "forever" made of a billion rounds: neither the count nor the frame may blow up.
TEST_F(ActionTest, BillionRoundsRunFrameByFrame) {
    int calls = 0;
    node->runAction(repeat(sequence(moveTo(0.25f, {100, 0}), moveTo(0.25f, {0, 0})), 1000000000));
    node->runAction(repeat(callFunc([&calls] { ++calls; }), 1000000000));
    // 45 frames are 0.75 s: one round of 0.5 s and the outward move of the second, so x is 100. At
    // 60 frames the second round has come back to 0.
    frames(45);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    frames(15);
    EXPECT_NEAR(node->position().x, 0, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    EXPECT_EQ(calls, 60);  // a round of no length takes a frame: no spinning
}

TEST_F(ActionTest, RepeatForeverKeepsGoing) {
    int calls = 0;
    node->runAction(repeatForever(sequence(moveTo(0.25f, {100, 0}), moveTo(0.25f, {0, 0}))));
    node->runAction(repeatForever(callFunc([&calls] { ++calls; })));
    frames(15);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    frames(15 * 7);
    EXPECT_NEAR(node->position().x, 0, 1e-3);
    EXPECT_EQ(calls, 120);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
}

TEST_F(ActionTest, FrameAnimationShowsPicturesInOrderAndStaysOnTheLast) {
    const std::vector<std::string> pictures{"anim10.png", "anim20.png", "anim30.png"};
    struct Sample {
        int frame;
        const char* plain;
        const char* eased;  // sine-in starts slowly
    };
    // A picture lasts 0.1 s, or 6 frames, and the samples stay clear of the changes at 6 and 12.
    // Eased, frame 9 is halfway in time but only 1 - cos(45 degrees) = 0.29 of the way through,
    // still below a third, so the first picture stays.
    const Sample samples[] = {{1, "anim10.png", "anim10.png"},  {5, "anim10.png", "anim10.png"},
                              {7, "anim20.png", "anim10.png"},  {9, "anim20.png", "anim10.png"},
                              {13, "anim30.png", "anim20.png"}, {18, "anim30.png", "anim30.png"},
                              {40, "anim30.png", "anim30.png"}};
    for (bool eased : {false, true}) {
        SCOPED_TRACE(eased ? "eased" : "plain");
        node->setPicture("box100x50.png");
        auto anim = animateFrames(pictures, 0.1f);
        EXPECT_FLOAT_EQ(anim->duration(), 0.3f);
        node->runAction(eased ? ActionPtr(easeSineIn(std::move(anim)))
                              : ActionPtr(std::move(anim)));
        int at = 0;
        for (const Sample& s : samples) {
            frames(s.frame - at);
            at = s.frame;
            EXPECT_EQ(node->picture(), eased ? s.eased : s.plain) << "frame " << s.frame;
        }
        EXPECT_EQ(node->contentSize().width, 30);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, ActionsRunInStartOrderAndTheLaterWriteWins) {
    std::vector<int> order;
    node->runAction(sequence(moveTo(0.5f, {100, 0}), callFunc([&] { order.push_back(1); })));
    node->runAction(sequence(moveTo(0.5f, {0, 100}), callFunc([&] { order.push_back(2); })));
    frames(15);
    // Both actions write the whole position each frame, and the second writes last. With x at 0,
    // the second move's starting point must have been taken before the first had shifted the node.
    EXPECT_NEAR(node->position().x, 0, 1e-3);
    EXPECT_NEAR(node->position().y, 50, 1e-3);
    frames(15);
    EXPECT_EQ(node->position(), Vec2(0, 100));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ActionTest, StopAllActionsLeavesTheNodeWhereItIs) {
    node->runAction(moveTo(1.0f, {60, 0}));
    node->runAction(repeatForever(rotateBy(1.0f, 360)));
    frames(30);
    node->stopAllActions();
    const Vec2 at = node->position();
    const float turned = node->rotation();
    frames(30);
    EXPECT_NEAR(at.x, 30, 1e-3);
    EXPECT_EQ(node->position(), at);
    EXPECT_EQ(node->rotation(), turned);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOutsideTheScene) {
    auto loose = Node::create();
    loose->runAction(moveTo(0.1f, {50, 50}));
    // Thirty frames are five times what the 0.1 s move needs, but time outside the scene does not
    // count: the node still takes its full 6 frames after it is added.
    frames(30);
    EXPECT_EQ(loose->position(), Vec2(0, 0));
    scene->addChild(loose);
    frames(6);
    EXPECT_EQ(loose->position(), Vec2(50, 50));
}

// Records the elapsed time handed to each ding, so a test can tell both how often the call came
// and with what value.
class Oven : public Node {
public:
    void ding(float elapsed) { rings.push_back(elapsed); }
    std::vector<float> rings;
};

TEST_F(ActionTest, ScheduleOnceRunsOnceAfterTheDelay) {
    for (float delay : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(delay);
        auto oven = std::make_shared<Oven>();
        scene->addChild(oven);
        oven->scheduleOnce(&Oven::ding, delay);
        // Adding 0.5 rounds to the nearest frame instead of cutting down, giving 30, 60 and 120.
        const int due = static_cast<int>(delay * 60 + 0.5f);
        frames(due - 1);
        EXPECT_TRUE(oven->rings.empty());
        frames(1);
        ASSERT_EQ(oven->rings.size(), 1u);
        EXPECT_NEAR(oven->rings[0], delay, 1e-3);
        frames(200);
        EXPECT_EQ(oven->rings.size(), 1u);
        EXPECT_EQ(oven->numberOfPendingCalls(), 0u);
    }
}

TEST_F(ActionTest, SchedulingAgainWhilePendingRestartsTheDelay) {
    auto oven = std::make_shared<Oven>();
    scene->addChild(oven);
    oven->scheduleOnce(&Oven::ding, 0.5f);
    frames(20);
    oven->scheduleOnce(&Oven::ding, 0.5f);
    EXPECT_EQ(oven->numberOfPendingCalls(), 1u);
    // Had the first request stayed in force, it would have rung at frame 30, ten frames after the
    // second request. Silence through frame 49 proves the restart.
    frames(29);
    EXPECT_TRUE(oven->rings.empty());
    frames(1);
    ASSERT_EQ(oven->rings.size(), 1u);
    EXPECT_NEAR(oven->rings[0], 0.5f, 1e-3);
    frames(60);
    EXPECT_EQ(oven->rings.size(), 1u);
}

}  // namespace
}  // namespace kk

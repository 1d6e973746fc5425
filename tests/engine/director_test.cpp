// Scene changes, fades, the frame loop's on/off switch, and callbacks that pull the
// ground from under the engine (these run clean under AddressSanitizer).
#include <memory>
#include <vector>

#include "tests/engine/headless_fixture.h"

namespace kk {
namespace {

// Drives scene changes through the director and checks which scene runs, which ones are entered
// and when old objects are freed. replaceScene and replaceSceneWithFade only record a request;
// later frames carry it out, so the tests step frames before they look at the result. The
// onSceneEntered hook collects the entered scenes in order. Where release matters, a test keeps
// weak pointers and drops its own references first, so that the engine alone decides how long an
// object lives.
class DirectorTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The base SetUp resets the director, so the hook is installed after it; the fade test
        // likewise sets it again after its own reset.
        Director::instance().onSceneEntered = [this](Scene& s) { entered.push_back(&s); };
    }
    // Plain addresses kept for comparison: a scene listed here may already be freed, so an entry
    // must not be dereferenced.
    std::vector<Scene*> entered;
};

TEST_F(DirectorTest, ReplacementHappensAtTheNextFrame) {
    auto first = runScene();
    auto second = Scene::create();
    Director::instance().replaceScene(second);
    EXPECT_EQ(Director::instance().runningScene(), first.get());
    EXPECT_TRUE(Director::instance().isChangingScene());
    frames(1);
    EXPECT_EQ(Director::instance().runningScene(), second.get());
    EXPECT_FALSE(Director::instance().isChangingScene());
    EXPECT_EQ(entered, (std::vector<Scene*>{first.get(), second.get()}));
}

TEST_F(DirectorTest, LaterRequestWinsAndTheEarlierSceneIsNeverEntered) {
    auto first = runScene();
    auto skipped = Scene::create();
    auto child = Node::create();
    skipped->addChild(child);
    auto third = Scene::create();
    std::weak_ptr<Scene> skippedAlive = skipped;
    std::weak_ptr<Node> childAlive = child;
    Scene* skippedAt = skipped.get();
    Director::instance().replaceScene(skipped);
    Director::instance().replaceSceneWithFade(0.5f, third);
    // The last scene is created while skipped is still held, so it cannot be given the same
    // address, and the comparison with skippedAt below stays meaningful.
    Director::instance().replaceScene(Scene::create());  // and this one wins over the fade
    skipped.reset();
    child.reset();
    third.reset();
    frames(1);
    EXPECT_TRUE(skippedAlive.expired());
    EXPECT_TRUE(childAlive.expired());
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0], first.get());
    EXPECT_NE(entered[1], skippedAt);
    EXPECT_EQ(entered[1], Director::instance().runningScene());
    EXPECT_FALSE(Director::instance().isChangingScene());
}

TEST_F(DirectorTest, ReplacedSceneIsReleasedWithEverythingItHeld) {
    auto first = runScene();
    auto cook = Node::create();
    first->addChild(cook);
    bool actionRan = false, callRan = false;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> tokenAlive = token;
    cook->runAction(
        sequence(moveTo(0.5f, {1, 1}), callFunc([token, &actionRan] { actionRan = true; })));
    cook->scheduleOnce([token, &callRan](float) { callRan = true; }, 0.5f, "later");
    // From here the two callbacks hold the sole copies of token, so its expiry later proves that
    // both the action and the pending call were destroyed.
    token.reset();
    std::weak_ptr<Scene> sceneAlive = first;
    std::weak_ptr<Node> cookAlive = cook;
    first.reset();
    cook.reset();

    // Ten of the 30 frames they need: the action and the call are both still waiting when the
    // scene is replaced.
    frames(10);
    ASSERT_FALSE(sceneAlive.expired());
    Director::instance().replaceScene(Scene::create());
    frames(1);
    EXPECT_TRUE(sceneAlive.expired());
    EXPECT_TRUE(cookAlive.expired());
    EXPECT_TRUE(tokenAlive.expired());  // the action's and the pending call's captures
    frames(60);
    EXPECT_FALSE(actionRan);
    EXPECT_FALSE(callRan);
}

TEST_F(DirectorTest, FadeLastsItsDurationAndEntersAtTheEnd) {
    for (float seconds : {0.5f, 1.0f}) {
        SCOPED_TRACE(seconds);
        Director::instance().reset();
        Director::instance().onSceneEntered = [this](Scene& s) { entered.push_back(&s); };
        entered.clear();
        auto first = runScene();
        auto mover = Node::create();
        first->addChild(mover);
        mover->runAction(moveTo(10, {600, 0}));
        std::weak_ptr<Scene> firstAlive = first;
        auto second = Scene::create();
        Director::instance().replaceSceneWithFade(seconds, second);
        first.reset();
        // 30 or 60 frames. The leaving scene is shown for the first half and the coming one from
        // then on, but the coming one starts running only on the last frame.
        const int total = static_cast<int>(seconds * 60 + 0.5f);
        // The page fits the frame by the size of the scene it shows: the leaving one darkens,
        // then the coming one brightens.
        frames(total / 2 - 1);
        EXPECT_EQ(Director::instance().shownScene(), firstAlive.lock().get());
        frames(1);
        EXPECT_EQ(Director::instance().shownScene(), second.get());
        frames(total - total / 2 - 1);
        EXPECT_EQ(entered.size(), 1u) << "entered early";
        EXPECT_EQ(Director::instance().runningScene(), firstAlive.lock().get());
        // The mover covers 60 units a second and has run total - 1 frames, which is 29 units for
        // the half-second fade. The leaving scene is stepped through both halves, even after it
        // stops being the one shown.
        EXPECT_NEAR(mover->position().x, 60 * (seconds - 1.0f / 60), 1e-2);  // still moving
        std::vector<DrawItem> items;
        Director::instance().collectDrawItems(items);
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.back().kind, DrawItem::Kind::Fill);
        frames(1);
        ASSERT_EQ(entered.size(), 2u) << "entered late";
        EXPECT_EQ(entered[1], second.get());
        EXPECT_EQ(Director::instance().runningScene(), second.get());
        EXPECT_TRUE(firstAlive.expired());
        items.clear();
        Director::instance().collectDrawItems(items);
        EXPECT_TRUE(items.empty());  // no black left over an empty scene
    }
}

// Every node of a scene hears onExit once when the scene stops running: replaced
// directly, at the end of a fade away from it, or on reset; a scene superseded before it
// was entered is never left.
TEST_F(DirectorTest, LeftScenesHearOnExitOnce) {
    // Adds to a shared counter on exit. A scene built below holds two of these nodes, so leaving
    // it once adds 2, and a repeated exit would show as more.
    struct Counting : Node {
        int* exits;
        explicit Counting(int* n) : exits(n) {}
        void onExit() override { ++*exits; }
    };
    int first = 0, skipped = 0, faded = 0, last = 0;
    auto sceneCounting = [](int* n) {
        auto scene = Scene::create();
        auto layer = std::make_shared<Counting>(n);
        layer->addChild(std::make_shared<Counting>(n));
        scene->addChild(layer);
        return scene;
    };
    Director& d = Director::instance();
    d.runWithScene(sceneCounting(&first));
    frames(1);
    d.replaceScene(sceneCounting(&skipped));
    d.replaceScene(sceneCounting(&faded));
    EXPECT_EQ(first, 0);
    frames(1);
    EXPECT_EQ(first, 2);
    d.replaceSceneWithFade(1.0f, sceneCounting(&last));
    frames(30);
    EXPECT_EQ(faded, 0);  // still shown while the fade runs
    frames(40);
    EXPECT_EQ(faded, 2);
    // The last scene is left here, inside the test, because its nodes write to a local counter
    // that would be gone by the time TearDown resets the director.
    d.reset();
    EXPECT_EQ(last, 2);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(first, 2);
}

TEST_F(DirectorTest, StoppedDirectorRunsNoFrames) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(moveTo(1.0f, {60, 0}));
    frames(10);
    Director::instance().stopAnimation();
    frames(100);
    // The hundred calls made while stopped are ignored, so the count stays at 10, and after the
    // restart the move goes on from 10 units without catching up.
    EXPECT_EQ(Director::instance().frames(), 10u);
    EXPECT_NEAR(n->position().x, 10, 1e-3);
    Director::instance().startAnimation();
    frames(10);
    EXPECT_EQ(Director::instance().frames(), 20u);
    EXPECT_NEAR(n->position().x, 20, 1e-3);
}

TEST_F(DirectorTest, TouchHandlerThatReplacesTheScene) {
    auto first = runScene();
    std::weak_ptr<Scene> firstAlive = first;
    auto button = Node::create();
    auto l = std::make_unique<TouchListener>();
    // The handler runs on a button of the very scene it replaces. That scene goes at the next
    // frame, so the button still exists when the touch ends and its other handler asks for yet
    // another scene.
    l->onBegan = [](const Touch&) {
        Director::instance().replaceScene(Scene::create());
        Director::instance().replaceScene(Scene::create());
        return true;
    };
    l->onEnded = [](const Touch&) { Director::instance().replaceScene(Scene::create()); };
    button->setTouchListener(std::move(l));
    first->addChild(button);
    first.reset();
    button.reset();
    Director::instance().touchBegan(1, {1, 1});
    Director::instance().touchEnded(1, {1, 1});
    frames(1);
    EXPECT_TRUE(firstAlive.expired());
    Director::instance().touchBegan(2, {1, 1});
    Director::instance().touchEnded(2, {1, 1});
    frames(2);
    EXPECT_EQ(entered.size(), 2u);
}

TEST_F(DirectorTest, CallbacksThatRemoveTheirOwnNode) {
    auto scene = runScene();
    auto byAction = Node::create();
    auto byCall = Node::create();
    for (auto& n : {byAction, byCall}) scene->addChild(n);
    // A plain pointer, because a counted one captured in the node's own action would keep the node
    // alive through itself.
    Node* a = byAction.get();
    bool after = false;
    byAction->runAction(sequence(moveTo(0.1f, {5, 5}), callFunc([a] { a->removeFromParent(); }),
                                 callFunc([&after] { after = true; }), moveTo(0.1f, {9, 9})));
    Node* c = byCall.get();
    byCall->scheduleOnce([c](float) { c->removeFromParent(); }, 0.1f, "leave");
    std::weak_ptr<Node> actionAlive = byAction, callAlive = byCall;
    byAction.reset();
    byCall.reset();
    frames(30);
    EXPECT_TRUE(actionAlive.expired());
    EXPECT_TRUE(callAlive.expired());
    EXPECT_TRUE(scene->children().empty());
}

// A callback that takes a whole branch out of the scene: the nodes in it that come later in
// the frame are neither stepped nor called, and they die once the frame is over.
TEST_F(DirectorTest, ABranchRemovedMidFrameIsSkippedAndReleasedAfterIt) {
    auto scene = runScene();
    auto first = Node::create();
    auto branch = Node::create();
    auto leaf = Node::create();
    // first is added before branch, so the frame reaches its action while leaf is still to come.
    scene->addChild(first);
    scene->addChild(branch);
    branch->addChild(leaf);
    Node* b = branch.get();
    std::weak_ptr<Node> branchAlive = branch, leafAlive = leaf;
    // Starts as true so that the test also fails if the callback never runs.
    bool leafExpiredDuringFrame = true, called = false;
    first->runAction(callFunc([b, leafAlive, &leafExpiredDuringFrame] {
        b->removeFromParent();
        leafExpiredDuringFrame = leafAlive.expired();
    }));
    leaf->runAction(moveTo(1, {100, 0}));
    // With a delay of 0 the call is due in the same frame, so only the removal can keep it from
    // running.
    leaf->scheduleOnce([&called](float) { called = true; }, 0, "late");
    branch.reset();
    leaf.reset();
    frames(1);
    EXPECT_FALSE(leafExpiredDuringFrame) << "kept alive while the frame walks on";
    EXPECT_FALSE(called);
    EXPECT_TRUE(branchAlive.expired());
    EXPECT_TRUE(leafAlive.expired());
    EXPECT_EQ(scene->children().size(), 1u);
}

}  // namespace
}  // namespace kk

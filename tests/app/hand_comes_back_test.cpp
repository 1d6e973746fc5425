// The pointing hand comes back: a screen whose hand went away while the child made no
// progress shows its step's hint again, and never while a finger is down.
#include "app/scene_helpers.h"
#include "app/scene_layer.h"
#include "support/game_fixture.h"

namespace {

// A screen with one hand that a touch parks, as most steps do.
class Pointing : public Screen<Pointing> {
public:
    bool init() {
        if (!Layer::init())
            return false;
        initCommon();
        button = addPicture("next.png", 500, 400);
        hand = addPicture("hand.png", 500, 340);
        hand->runAction(handPulse());
        return true;
    }
    bool onTouchBegan(const kk::Touch&) override {
        parkHand(*hand, {-10000, -1000});
        return true;
    }
    bool showStepHint() override {
        ++hints;
        if (!willHint)
            return false;
        hand->setPosition(at(500, 340));
        hand->runAction(handPulse());
        return true;
    }
    using SceneLayer::near;

    kk::Ref<kk::Sprite> button, hand;
    int hints = 0;
    bool willHint = true;
};

// The same screen inside another: only the screen's own layer guides.
class Outer : public Screen<Outer> {
public:
    bool init() {
        if (!Layer::init())
            return false;
        initCommon();
        inner = Pointing::create();
        addChild(inner);
        return true;
    }
    kk::Ref<Pointing> inner;
};

class HandComesBack : public game_test::GameTest {
protected:
    Pointing* run() {
        director().runWithScene(Pointing::createScene());
        frames(1);
        return layer<Pointing>();
    }
    bool handParked(Pointing* p) const { return p->hand->position().x < 0; }
};

TEST_F(HandComesBack, AfterFourQuietSecondsAndNotBefore) {
    Pointing* p = run();
    tap(500, 400);
    ASSERT_TRUE(handParked(p));
    seconds(3.9f);
    EXPECT_TRUE(handParked(p)) << "a child gets a moment to try";
    seconds(0.7f);
    EXPECT_FALSE(handParked(p));
    EXPECT_EQ(p->hints, 1);
    // Shown, it stays; after eight seconds it is shown again from the step the child is
    // on, in case something moved it on meanwhile.
    seconds(7);
    EXPECT_EQ(p->hints, 1);
    seconds(1.5f);
    EXPECT_EQ(p->hints, 2);
}

TEST_F(HandComesBack, NeverWhileAFingerIsDown) {
    Pointing* p = run();
    down(500, 400);
    seconds(8);
    EXPECT_TRUE(handParked(p));
    EXPECT_EQ(p->hints, 0);
    // Long without a hand by now: it comes back as soon as the finger lifts.
    up(500, 400);
    seconds(0.6f);
    EXPECT_FALSE(handParked(p));
}

TEST_F(HandComesBack, TapsThatChangeNothingDoNotHoldItBack) {
    Pointing* p = run();
    tap(500, 400);
    for (int i = 0; i < 2; ++i) {
        seconds(1.5f);
        tap(100, 100);  // the hand is still away: these taps park nothing new
    }
    seconds(1.6f);
    EXPECT_FALSE(handParked(p)) << "back within 4.6 s of the tap that sent it away";
}

TEST_F(HandComesBack, AskedAgainWhileTheStepHasNothingToShow) {
    Pointing* p = run();
    p->willHint = false;
    tap(500, 400);
    seconds(6);
    EXPECT_GE(p->hints, 2) << "asked again until the step can show something";
    p->willHint = true;
    seconds(0.6f);
    EXPECT_FALSE(handParked(p));
}

TEST_F(HandComesBack, AnEmbeddedLayerLeavesItToItsScreen) {
    director().runWithScene(Outer::createScene());
    frames(1);
    Pointing* inner = layer<Outer>()->inner.get();
    tap(500, 400);
    seconds(8);
    EXPECT_TRUE(handParked(inner));
    EXPECT_EQ(inner->hints, 0);
}

// The finger's margin is in design units, on a stretched screen too.
TEST_F(HandComesBack, TouchesCountWithinAFingersMargin) {
    kk::HeadlessBackend wide{kk::Size(1280, 720)};
    director().setBackend(&wide);
    Pointing* p = run();
    const kk::Rect box = p->button->boundingBox();
    const float wr = 1280.0f / 1024, hr = 720.0f / 768;
    const float right = box.maxX(), top = box.maxY();
    EXPECT_TRUE(p->near(p->button, {right + 19 * wr, box.midY()}));
    EXPECT_FALSE(p->near(p->button, {right + 21 * wr, box.midY()}));
    EXPECT_TRUE(p->near(p->button, {box.midX(), top + 19 * hr}));
    EXPECT_FALSE(p->near(p->button, {box.midX(), top + 21 * hr}));
    EXPECT_FALSE(p->near(nullptr, {box.midX(), box.midY()}));
}

}  // namespace

// The assist: a press does the gesture the hand shows (switch), and a gentle aim counts a
// tap near the fingertip and glides a piece carried part of the way (gentle). Played on a
// small screen of the test's own whose hand and pieces are where the test puts them, and
// on the softy's mixing, whose hand goes away after each tap.
#include "app/assist.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/scene_helpers.h"
#include "app/scene_layer.h"
#include "dishes/softy/Phase_4_Softy_Cup_View4.h"
#include "tests/support/game_fixture.h"

namespace {

// A tap target under a pulsing hand, or a piece to carry along a sweeping hand; it notes
// where each touch began, moved and ended, in design points.
class Assist_Test_Screen : public Screen<Assist_Test_Screen> {
public:
    static inline bool sweep = false;
    static inline bool ready = true;  // the step has something to point at
    static constexpr float kTarget[2] = {300, 300}, kPiece[2] = {200, 500}, kDrop[2] = {700, 500};

    bool init() {
        if (!initScreen())
            return false;
        // The thing being worked, drawn, and the small spot on it that answers.
        board = addPicture("CloseNormal.png", kTarget[0], kTarget[1], 2.5f);
        target = addMarker("CloseNormal.png", kTarget[0], kTarget[1]);
        target->setScale(0.2f * widthRatio, 0.2f * heightRatio);
        piece = addPicture("CloseNormal.png", kPiece[0], kPiece[1], 0.5f);
        hand = addPicture("hand.png", 0, 0);
        showStepHint();
        return true;
    }
    bool showStepHint() override {
        if (!ready)
            return false;
        parkHand(*hand, kFarOffScreen);
        if (sweep) {
            hand->setRotation(180);
            sweepHand(*hand, handMiddleFor(*hand, at(kPiece[0], kPiece[1]), 180),
                      handMiddleFor(*hand, at(kDrop[0], kDrop[1]), 180), 180, 180);
        } else {
            hand->setRotation(0);
            hand->setPosition(handMiddleFor(*hand, at(kTarget[0], kTarget[1]), 0));
            hand->runAction(handPulse());
        }
        return true;
    }
    bool onTouchBegan(const kk::Touch& t) override {
        began.push_back(design(t.location));
        if (hit(target, t))
            ++taps;
        carrying = hit(piece, t);
        parkHand(*hand, kFarOffScreen);
        return true;
    }
    void onTouchMoved(const kk::Touch& t) override {
        ++moves;
        if (carrying)
            piece->setPosition(t.location);
    }
    void onTouchEnded(const kk::Touch& t) override {
        ended.push_back(design(t.location));
        carrying = false;
    }
    kk::Vec2 design(kk::Vec2 p) const { return {p.x / widthRatio, p.y / heightRatio}; }

    kk::Ref<kk::Sprite> board, target, piece, hand;
    std::vector<kk::Vec2> began, ended;
    int taps = 0, moves = 0;
    bool carrying = false;
};

float apart(kk::Vec2 a, kk::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class AssistTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Assist_Test_Screen::sweep = false;
        Assist_Test_Screen::ready = true;
        Assist::instance().onActed = [this](const std::string& f) { acted.push_back(f); };
    }
    void TearDown() override {
        Assist::instance().onActed = nullptr;
        Assist::instance().setLevel(AssistLevel::Off);
        GameTest::TearDown();
    }
    Assist_Test_Screen& play(AssistLevel level, bool sweep = false) {
        Assist_Test_Screen::sweep = sweep;
        director().runWithScene(Assist_Test_Screen::createScene());
        Assist::instance().setLevel(level);
        frames(1);
        return *layer<Assist_Test_Screen>();
    }
    static void press() {
        director().keyPressed(kk::kKeySelect);
        frames(1);
    }
    // The fingertip of the test screen's tap hint, in design points.
    kk::Vec2 tip() const {
        const auto g = SceneLayer::shownGesture(*director().runningScene());
        return g ? design(g->from) : kk::Vec2{-1, -1};
    }
    std::vector<std::string> acted;
};

TEST_F(AssistTest, OffLeavesTheInputAlone) {
    Assist_Test_Screen& s = play(AssistLevel::Off);
    EXPECT_EQ(director().inputFilter(), nullptr);
    press();
    tap(10, 10);
    seconds(1);
    ASSERT_EQ(s.began.size(), 1u);
    EXPECT_LT(apart(s.began[0], {10, 10}), 0.5f);
    EXPECT_TRUE(acted.empty());
}

TEST_F(AssistTest, SwitchPressAnywhereTapsTheFingertip) {
    // A key press and a touch far from the hand do the same, and the touch itself never
    // reaches the screen.
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key" : "touch");
        Assist_Test_Screen& s = play(AssistLevel::Switch);
        const kk::Vec2 at = tip();
        if (byKey)
            press();
        else
            tap(900, 100);
        seconds(0.5f);
        ASSERT_EQ(s.began.size(), 1u);
        ASSERT_EQ(s.ended.size(), 1u);
        // The fingertip as the pulse holds it: within a few units.
        EXPECT_LT(apart(s.began[0], at), 5.0f);
        EXPECT_EQ(s.ended[0].x, s.began[0].x);
        EXPECT_EQ(s.ended[0].y, s.began[0].y);
        EXPECT_EQ(s.taps, 1);
        EXPECT_EQ(Assist::instance().gesturesDone(), 1);
    }
    ASSERT_EQ(acted.size(), 2u);
    EXPECT_EQ(acted[0].rfind("\"level\":\"switch\",\"gesture\":\"tap\",\"from\":[300,", 0), 0u)
        << acted[0];
}

TEST_F(AssistTest, SwitchSweepCarriesThePieceAlongTheHandsWay) {
    Assist_Test_Screen& s = play(AssistLevel::Switch, true);
    press();
    seconds(0.5f);
    EXPECT_TRUE(s.carrying);  // still on its way: a child's speed, not a jump
    seconds(1.5f);
    ASSERT_EQ(s.began.size(), 1u);
    ASSERT_EQ(s.ended.size(), 1u);
    EXPECT_LT(apart(s.began[0], {200, 500}), 5.0f);
    EXPECT_LT(apart(s.ended[0], {700, 500}), 5.0f);
    EXPECT_GE(s.moves, 30);
    EXPECT_LT(apart(design(s.piece->position()), {700, 500}), 5.0f);
    EXPECT_NE(acted.at(0).find("\"gesture\":\"sweep\""), std::string::npos);
}

TEST_F(AssistTest, APressWaitsForTheStepAndOneDuringTheGestureIsIgnored) {
    Assist_Test_Screen::ready = false;
    Assist_Test_Screen& s = play(AssistLevel::Switch, true);
    parkHand(*s.hand, kFarOffScreen);  // busy: no hand, nothing to point at
    press();
    press();
    seconds(2);
    EXPECT_TRUE(s.began.empty());
    Assist_Test_Screen::ready = true;
    seconds(0.3f);
    ASSERT_EQ(s.began.size(), 1u);  // the waiting press acted, once
    press();                        // during the sweep
    seconds(3);
    EXPECT_EQ(s.began.size(), 1u);
    EXPECT_EQ(Assist::instance().gesturesDone(), 1);
}

TEST_F(AssistTest, SwitchPressDoesTheStepWhoseHandIsHidden) {
    Assist_Test_Screen& s = play(AssistLevel::Switch);
    s.hand->setVisible(false);
    press();
    seconds(0.5f);
    EXPECT_EQ(s.taps, 1);
}

TEST_F(AssistTest, GentleTapNearTheFingertipCountsThere) {
    const struct {
        float off;  // design units from the fingertip, to the right
        AssistLevel level;
        bool atTip;
    } rows[] = {
        {50, AssistLevel::Gentle, true},
        {50, AssistLevel::Off, false},
        {75, AssistLevel::Gentle, false},  // on the board, but not a repeated tap
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.off) + " " + assistLevelName(row.level));
        Assist_Test_Screen& s = play(row.level);
        const kk::Vec2 t = tip();
        tap(t.x + row.off, t.y);
        ASSERT_EQ(s.began.size(), 1u);
        EXPECT_EQ(apart(s.began[0], t) < 0.5f, row.atTip);
        EXPECT_EQ(apart(s.ended[0], t) < 0.5f, row.atTip);
        EXPECT_EQ(s.taps, row.atTip ? 1 : 0);
    }
}

TEST_F(AssistTest, GentleRepeatedTapCountsAnywhereOnTheThingWorked) {
    Assist_Test_Screen& s = play(AssistLevel::Gentle);
    const kk::Vec2 t = tip();
    tap(t.x, t.y);             // the screen puts its hand away
    tap(t.x + 100, t.y - 90);  // far from the fingertip, on the board
    s.showStepHint();          // the same tap shown again
    frames(1);
    tap(t.x - 100, t.y + 90);
    tap(t.x + 250, t.y);  // off the board
    ASSERT_EQ(s.began.size(), 4u);
    EXPECT_LT(apart(s.began[1], t), 0.5f);
    EXPECT_LT(apart(s.began[2], t), 0.5f);
    EXPECT_GT(apart(s.began[3], t), 200.0f);
    EXPECT_EQ(s.taps, 3);
}

TEST_F(AssistTest, GentleGlidesAPieceLetGoAThirdOfTheWay) {
    const struct {
        float part;  // of the way from the piece to where the hand shows
        AssistLevel level;
        bool glides;
    } rows[] = {
        {0.4f, AssistLevel::Gentle, true},
        {0.4f, AssistLevel::Off, false},
        {0.25f, AssistLevel::Gentle, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.part) + " " + assistLevelName(row.level));
        Assist_Test_Screen& s = play(row.level, true);
        const float x = 200 + 500 * row.part;
        drag(205, 495, x, 500);
        EXPECT_TRUE(s.ended.empty() == row.glides);  // a glide lands a few frames later
        seconds(1);
        ASSERT_EQ(s.ended.size(), 1u);
        const kk::Vec2 landed = row.glides ? kk::Vec2{700, 500} : kk::Vec2{x, 500};
        EXPECT_LT(apart(s.ended[0], landed), 5.0f);
        EXPECT_LT(apart(design(s.piece->position()), landed), 5.0f);
    }
}

// The mixing puts its hand away after each tap; a press still stirs.
TEST_F(AssistTest, SwitchStirsTheSoftyWhileItsHandIsAway) {
    start("Phase_4_Softy_Cup_View4");
    Assist::instance().setLevel(AssistLevel::Switch);
    auto* mixing = layer<Phase_4_Softy_Cup_View4>();
    ASSERT_TRUE(mixing);
    for (int n = 1; n <= 3; ++n) {
        press();
        seconds(0.5f);
        EXPECT_EQ(mixing->mix_count, n);
        EXPECT_FALSE(SceneLayer::shownGesture(*director().runningScene()));  // hand away
    }
}

}  // namespace

// The monkey's parts: the places it remembers and the way to each, the move it does again
// while it keeps changing something, and its goings back on a small scene of its own.
#include "tools/monkey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/scene_layer.h"
#include "app/screen_registry.h"
#include "tests/support/game_fixture.h"

namespace {

MonkeyWay wayOf(long events) {
    return {{Dice(1), events}};
}

TEST(MonkeyPlaces, KeepsEachPlaceOnceWithTheShortestWayThere) {
    MonkeyPlaces places;
    EXPECT_TRUE(places.visit("Home_Screen|play.png", wayOf(9), 9));
    EXPECT_TRUE(places.visit("Level_Screen|lock.png", wayOf(20), 20));
    EXPECT_FALSE(places.visit("Home_Screen|play.png", wayOf(4), 4));
    EXPECT_FALSE(places.visit("Home_Screen|play.png", wayOf(30), 30));
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].length, 4);
    EXPECT_EQ(places[0].way.front().count, 4);
    EXPECT_EQ(MonkeyPlaces::screenOf(places[1].name), "Level_Screen");
}

TEST(MonkeyPlaces, ChoosesNoPlaceWhoseWayIsLongerThanItCanAfford) {
    MonkeyPlaces places;
    places.visit("A|x.png", wayOf(100), 100);
    places.visit("B|y.png", wayOf(200), 200);
    Dice dice(3);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(places.choose(dice, {}, 99), places.size());
    EXPECT_EQ(places[0].chosen + places[1].chosen, 0);
    long chosen = 0;
    for (int k = 0; k < 20; ++k) {
        const size_t c = places.choose(dice, {{"A", 5000}}, 1000);
        ASSERT_LT(c, places.size());
        chosen += 1;
    }
    EXPECT_EQ(places[0].chosen + places[1].chosen, chosen);
    // The screen that has had few events is where the run is getting to.
    EXPECT_GT(places[1].chosen, places[0].chosen);
}

TEST(MoveStreak, GoesOnWhileTheMoveChangesSomethingAndStopsAfterMissesOrRepeats) {
    const MoveStreak::Move drag{true, "egg.png", "bowl.png"}, tap{false, "next.png", ""}, none;
    struct Step {
        MoveStreak::Move last;
        bool changed, repeat, active;
    };
    const std::vector<std::vector<Step>> runs = {
        // A change by nothing under the finger starts nothing.
        {{none, true, false, false}},
        // Three events in a row that change nothing end it.
        {{drag, true, false, true},
         {none, false, false, true},
         {none, false, false, true},
         {none, false, false, false}},
        // A change in between keeps it.
        {{drag, true, false, true},
         {none, false, false, true},
         {none, false, false, true},
         {drag, true, false, true},
         {none, false, false, true}},
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        MoveStreak streak;
        for (size_t k = 0; k < runs[r].size(); ++k) {
            streak.after(runs[r][k].last, runs[r][k].changed);
            EXPECT_EQ(streak.active(), runs[r][k].active) << "run " << r << " step " << k;
        }
    }
    // Twelve repeats end it (a button that only opens and closes something); another
    // move counts its repeats afresh.
    MoveStreak streak;
    streak.after(drag, true);
    for (int k = 1; k < MoveStreak::kMostRepeats; ++k) {
        streak.repeated();
        streak.after(drag, true);
    }
    streak.after(tap, true);
    EXPECT_EQ(streak.move().from, "next.png");
    for (int k = 1; k < MoveStreak::kMostRepeats; ++k) {
        streak.repeated();
        ASSERT_TRUE(streak.active()) << k;
        streak.after(tap, true);
    }
    streak.repeated();
    EXPECT_FALSE(streak.active());
}

// A button that shows a star the first time it is touched; nothing else ever changes.
class Monkey_Star_Fixture : public Screen<Monkey_Star_Fixture> {
public:
    bool init() override {
        if (!Layer::init())
            return false;
        initCommon();
        addPicture("next.png", 512, 384);
        star = addPicture("next.png", 200, 200);
        star->setVisible(false);
        return true;
    }
    bool onTouchBegan(const kk::Touch& t) override {
        const kk::Vec2 p = {t.location.x / widthRatio, t.location.y / heightRatio};
        if (std::hypot(p.x - 512, p.y - 384) < 150)
            star->setVisible(true);
        return true;
    }

private:
    kk::Ref<kk::Sprite> star;
};

class MonkeyTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        registerScreenClass<Monkey_Star_Fixture>("Monkey_Star_Fixture");
    }
};

TEST_F(MonkeyTest, GoesBackQuietlyOneLineEachAndThePlayedAgainCountsApart) {
    struct Seen {
        long events = 0, backs = 0, notedWhileQuiet = 0, quietOn = 0;
        bool quiet = false;
    } seen;
    Monkey::Game game;
    game.frame = [] { director().frame(); };
    game.restart = [] { director().replaceScene(makeScreen("Monkey_Star_Fixture")); };
    game.ended = [] { return false; };
    game.stopped = [] { return false; };
    game.background = [](bool) {};
    game.quiet = [&seen](bool on) {
        seen.quiet = on;
        seen.quietOn += on ? 1 : 0;
    };
    game.note = [&seen](const std::string& fields) {
        seen.notedWhileQuiet += seen.quiet ? 1 : 0;
        (fields.find("\"do\":\"back\"") == 0 ? seen.backs : seen.events) += 1;
    };
    start("Monkey_Star_Fixture");
    Monkey monkey(kk::Size(1024, 768), 4, 50, game);
    const long events = 3000;
    monkey.play(events);

    EXPECT_EQ(monkey.sent(), events);
    long perScreen = 0;
    for (const auto& [screen, count] : monkey.eventsPerScreen()) perScreen += count;
    EXPECT_EQ(perScreen, events);
    EXPECT_GE(monkey.returns(), 2);
    EXPECT_GT(monkey.replayed(), 0);
    EXPECT_LE(monkey.replayed(), std::lround(Monkey::kMostReplayed * events));
    EXPECT_EQ(monkey.astray(), 0);
    // Every event one line, every going back one line, nothing while going back.
    EXPECT_EQ(seen.events, events);
    EXPECT_EQ(seen.backs, monkey.returns());
    EXPECT_EQ(seen.quietOn, monkey.returns());
    EXPECT_EQ(seen.notedWhileQuiet, 0);
    EXPECT_FALSE(seen.quiet);
}

}  // namespace

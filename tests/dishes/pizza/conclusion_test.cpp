// The finished pizza: the advertisement before any picture, the unlock whatever came
// before, the same toppings every time, the open panel and the fade to the selection.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ad_bridge.h"
#include "app/game_state.h"
#include "dishes/pizza/Phase1_Pizza_View2.h"
#include "engine/log.h"
#include "menus/Setting_Panel.h"
#include "tests/dishes/pizza/pizza_fixture.h"

namespace pizza_test {
namespace {

using Conclusion = Phase1_Pizza_View2;

// Log lines and advertisement calls land in one list, events, in the order they happen, so
// comparing two indexes tells which came first.
class ConclusionTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sink = kk::addLogSink([this](const std::string& line) { events.push_back(line); });
        // The value of lockscene is read while the call is being made, so the stored line tells
        // whether the unlock had already happened by then.
        AdBridge::observer() = [this](const AdBridge::Call& c) {
            events.push_back(c.name + " with lockscene " + std::to_string(lockscene));
        };
    }
    // Both callbacks hold this fixture's pointer and are registered outside it, so they must be
    // gone before the fixture is destroyed.
    void TearDown() override {
        AdBridge::observer() = nullptr;
        kk::removeLogSink(sink);
        GameTest::TearDown();
    }
    // Null when the running scene's first child is of another type.
    kk::Ref<Conclusion> running() const {
        return std::dynamic_pointer_cast<Conclusion>(director().runningScene()->children().front());
    }
    // Matches the start of a line, so "WIDTH==" finds a size line whatever numbers follow. Gives
    // the first match, or -1 when there is none.
    int indexOf(const std::string& line) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].rfind(line, 0) == 0)
                return static_cast<int>(i);
        return -1;
    }
    int sink = 0;
    std::vector<std::string> events;
};

TEST_F(ConclusionTest, AdvertisementFirstThenLockscene2WhateverItWas) {
    for (int before : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE("lockscene was " + std::to_string(before));
        // The base SetUp alone: the fixture's own would add a second log sink and overwrite the
        // number needed to remove the first.
        GameTest::SetUp();
        events.clear();
        lockscene = before;
        start("Phase1_Pizza_View2");
        EXPECT_EQ(lockscene, 2);
        ASSERT_EQ(AdBridge::calls().size(), 1u);
        EXPECT_EQ(AdBridge::calls()[0].name, "showFullscreenAd");
        // Before the unlock and before the size lines that come ahead of every picture.
        const int ad = indexOf("showFullscreenAd with lockscene " + std::to_string(before));
        // Without this, a missing advertisement line (-1) would pass the order check below.
        ASSERT_GE(ad, 0);
        EXPECT_LT(ad, indexOf("WIDTH=="));
    }
}

TEST_F(ConclusionTest, AlwaysTheSameToppings) {
    struct Row {
        const char* picture;
        std::vector<kk::Vec2> at;
    };
    const Row rows[] = {
        {"Veg_onion.png", {{426, 250}, {666, 263}, {545, 391}, {562, 139}}},
        {"Veg_tomato.png", {{451, 192}, {507, 234}, {556, 276}, {634, 308}}},
        {"Veg_kiwi.png", {{496, 146}, {615, 172}, {596, 372}, {496, 340}}},
        {"Veg_olive.png", {{447, 316}, {648, 208}, {546, 198}, {549, 322}}},
        {"Veg_corianderindian.png",
         {{618, 344}, {483, 279}, {588, 213}, {655, 216}, {491, 383}, {593, 285}}},
        {"katch_up.png", {{524, 305}, {608, 250}}},
        {"phase1_black_salt.png", {{545, 324}}},
        {"phase1_white_salt.png", {{545, 324}}},
    };
    // Whatever the toppings scene did before.
    sound = 0;
    start("Phase1_Pizza_View");
    drag(379, 707, 700, 150);
    director().replaceScene(makeScreen("Phase1_Pizza_View2"));
    frames(1);
    auto view = running();
    ASSERT_TRUE(view);
    // Positions are grouped by picture in child order, so each row must list its pieces in the
    // order the scene adds them.
    std::map<std::string, std::vector<kk::Vec2>> shown;
    for (const auto& child : view->children())
        if (auto s = std::dynamic_pointer_cast<kk::Sprite>(child))
            shown[s->picture()].push_back(s->position());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picture);
        const auto& got = shown[row.picture];
        // Stops before the loop can index past row.at; a picture that is not shown gives an empty
        // list and fails here too.
        ASSERT_EQ(got.size(), row.at.size());
        for (size_t k = 0; k < got.size(); ++k)
            EXPECT_TRUE(near(got[k], pt(row.at[k].x, row.at[k].y))) << "piece " << k + 1;
    }
    EXPECT_EQ(shown["Pizza_base_5.png"].size(), 1u);
    EXPECT_EQ(shown["Phase1_pizza_conclusion.png"].size(), 1u);
    // Counted because the check inside the loop would pass unnoticed if there were no panel at
    // all.
    int panels = 0;
    for (const auto& child : view->children()) {
        if (auto panel = std::dynamic_pointer_cast<Setting_Panel>(child)) {
            ++panels;
            EXPECT_TRUE(panel->is_panel_open);
        }
    }
    EXPECT_EQ(panels, 1);
}

TEST_F(ConclusionTest, NextFadesToTheSelectionWithTheBurgerPulsing) {
    start("Phase1_Pizza_View2");
    // A tap on the pizza itself must not leave the scene.
    tap(541, 260);
    frames(1);
    EXPECT_FALSE(director().isChangingScene());
    // Cleared so that the line looked for next can only come from the tap on the next button.
    events.clear();
    tap(972, 606);
    EXPECT_GE(indexOf("locksceneeeeeeee"), 0);
    EXPECT_EQ(effects(), 0);
    EXPECT_TRUE(director().isChangingScene());
    // Half a second into the fade the old scene still runs; at 1.1 seconds in all the selection
    // has replaced it.
    seconds(0.5f);
    EXPECT_EQ(runningName(), "Phase1_Pizza_View2");
    seconds(0.6f);
    ASSERT_EQ(runningName(), "Level_Screen");
    EXPECT_EQ(lockscene, 2);
    int pulsing = 0;
    for (const auto& child : director().runningScene()->children().front()->children()) {
        auto s = std::dynamic_pointer_cast<kk::Sprite>(child);
        if (!s || !s->isVisible())
            continue;  // the hand waits hidden until a child waits
        if (s->picture() == "burgerlock.png") {
            EXPECT_EQ(s->opacity(), 0);
        }
        if (s->numberOfRunningActions() > 0) {
            ++pulsing;
            EXPECT_EQ(s->picture(), "3.png");
        }
    }
    // Exactly one visible sprite moves: with none, the picture check in the loop would never have
    // run.
    EXPECT_EQ(pulsing, 1);
}

}  // namespace
}  // namespace pizza_test

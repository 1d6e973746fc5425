// Touch dispatch and menu buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "tests/engine/headless_fixture.h"

namespace kk {
namespace {

// Writes every event it hears as "<name> <phase> <id>".
struct Recorder {
    std::vector<std::string> events;
    // Adds a node whose answer to a new touch is fixed by `claim`, and returns it so that tests
    // can nest more listeners inside. The callbacks point back to this recorder, which must
    // outlive any touch sent to them.
    Ref<Node> listen(Node& parent, const std::string& name, bool claim, bool swallow, int z = 0) {
        auto n = Node::create();
        auto l = std::make_unique<TouchListener>();
        // The name is copied because the parameter is only a reference, while the callbacks run
        // long after listen() has returned.
        auto say = [this, name](const char* phase, const Touch& t) {
            events.push_back(name + " " + phase + " " + std::to_string(t.id));
        };
        l->onBegan = [say, claim](const Touch& t) {
            say("began", t);
            return claim;
        };
        l->onMoved = [say](const Touch& t) { say("moved", t); };
        l->onEnded = [say](const Touch& t) { say("ended", t); };
        l->onCancelled = [say](const Touch& t) { say("cancelled", t); };
        l->swallow = swallow;
        n->setTouchListener(std::move(l));
        parent.addChild(n, z);
        return n;
    }
};

using Events = std::vector<std::string>;

class TouchTest : public test::HeadlessTest {
protected:
    // A whole touch with all three phases. The move and the lift are one point away from the
    // start, so a listener that claims it logs three lines.
    static void tap(int id, Vec2 p) {
        Director::instance().touchBegan(id, p);
        Director::instance().touchMoved(id, p + Vec2(1, 1));
        Director::instance().touchEnded(id, p + Vec2(1, 1));
    }
    Recorder rec;
};

TEST_F(TouchTest, ChildBeforeParentLaterSiblingFirst) {
    auto scene = runScene();
    auto outer = rec.listen(*scene, "outer", false, false);
    rec.listen(*outer, "first", false, false);
    rec.listen(*outer, "second", false, false);
    // Nobody claims here, so the touch visits every listener. The later sibling comes first, and
    // the parent follows its children.
    Director::instance().touchBegan(1, {5, 5});
    EXPECT_EQ(rec.events, (Events{"second began 1", "first began 1", "outer began 1"}));
}

TEST_F(TouchTest, OnlyClaimersHearTheRestAndSwallowingStopsTheRest) {
    // One touch over two listeners, where the lower always claims and never swallows. The case
    // where the top declines still has swallowing turned on, which shows that it counts only for a
    // touch that was claimed.
    struct Case {
        const char* name;
        bool topClaims, topSwallows;
        Events expected;
    };
    const Case cases[] = {
        {"top declines",
         false,
         true,
         {"top began 1", "under began 1", "under moved 1", "under ended 1"}},
        {"top shares",
         true,
         false,
         {"top began 1", "under began 1", "top moved 1", "under moved 1", "top ended 1",
          "under ended 1"}},
        {"top swallows", true, true, {"top began 1", "top moved 1", "top ended 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own scene, so the last one must not linger in the director, nor its
        // lines in the recorder.
        Director::instance().reset();
        auto scene = runScene();
        rec.events.clear();
        rec.listen(*scene, "under", true, false);
        rec.listen(*scene, "top", c.topClaims, c.topSwallows);
        tap(1, {5, 5});
        EXPECT_EQ(rec.events, c.expected);
    }
}

TEST_F(TouchTest, FingersAreKeptApart) {
    auto scene = runScene();
    std::vector<std::string> seen;
    auto side = [&](const std::string& name, bool left) {
        auto n = Node::create();
        auto l = std::make_unique<TouchListener>();
        // Each listener claims only its own half: x = 100 gives true == true on the left, and x =
        // 900 gives false == false on the right.
        l->onBegan = [left](const Touch& t) { return (t.location.x < 500) == left; };
        // Logs the previous and current x. Finger 7's second move must read 110>120 although
        // finger 3 moved in between, so the last position has to be kept per finger.
        l->onMoved = [&seen, name](const Touch& t) {
            seen.push_back(name + " " + std::to_string(t.id) + " " +
                           std::to_string(int(t.previousLocation.x)) + ">" +
                           std::to_string(int(t.location.x)));
        };
        // The start must survive the moves: finger 3 is lifted at 880 but still reports 900.
        l->onEnded = [&seen, name](const Touch& t) {
            seen.push_back(name + " end " + std::to_string(t.id) + " from " +
                           std::to_string(int(t.startLocation.x)));
        };
        l->swallow = true;
        n->setTouchListener(std::move(l));
        scene->addChild(n);
    };
    side("left", true);
    side("right", false);
    auto& d = Director::instance();
    d.touchBegan(7, {100, 100});
    d.touchBegan(3, {900, 100});
    d.touchMoved(7, {110, 100});
    d.touchMoved(3, {890, 100});
    d.touchMoved(7, {120, 100});
    d.touchEnded(3, {880, 100});
    d.touchMoved(3, {870, 100});  // already lifted
    d.touchEnded(7, {130, 100});
    EXPECT_EQ(seen, (Events{"left 7 100>110", "right 3 900>890", "left 7 110>120",
                            "right end 3 from 900", "left end 7 from 100"}));
}

TEST_F(TouchTest, TouchBegunBeforeASceneChangeReachesNobodyAfter) {
    auto first = runScene();
    rec.listen(*first, "old", true, false);
    Director::instance().touchBegan(1, {5, 5});
    auto second = Scene::create();
    rec.listen(*second, "new", true, false);
    Director::instance().replaceScene(second);
    // The new scene takes over on a frame, so one is run before the finger goes on. The old
    // listener had claimed the touch, and the new one never saw it begin, so neither may hear the
    // rest.
    frames(1);
    Director::instance().touchMoved(1, {6, 6});
    Director::instance().touchEnded(1, {6, 6});
    EXPECT_EQ(rec.events, (Events{"old began 1"}));
}

TEST_F(TouchTest, NoTouchReachesEitherSceneDuringAFade) {
    auto first = runScene();
    rec.listen(*first, "old", true, false);
    auto second = Scene::create();
    rec.listen(*second, "new", true, false);
    // The frames below add up to 1 + 28 + 1 = 30, which matches 0.5 s at 60 frames a second.
    // Touches are tried before the fade starts, just after it starts and one frame before it ends.
    Director::instance().replaceSceneWithFade(0.5f, second);
    tap(1, {5, 5});  // requested, not yet started
    frames(1);
    tap(2, {5, 5});
    frames(28);
    tap(3, {5, 5});
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(rec.events.empty()) << rec.events.front();
    frames(1);
    ASSERT_EQ(Director::instance().runningScene(), second.get());
    tap(4, {5, 5});
    EXPECT_EQ(rec.events, (Events{"new began 4", "new moved 4", "new ended 4"}));
}

// Puts a listener beneath the menus that claims without swallowing, so any touch a menu lets
// through shows up in `rec.events`.
class MenuTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        scene = runScene();
        // Added before any menu, so menus added later at the same depth are asked first.
        rec.listen(*scene, "floor", true, false);
    }
    // A menu at `at` with one 80x40 button centred on it.
    Ref<Menu> addButton(Vec2 at, int& taps) {
        // The counter is held by reference, so it must live as long as the button can be pressed.
        auto item =
            MenuItemImage::create("button80x40.png", "button80x40_down.png", [&taps] { ++taps; });
        auto menu = Menu::create(item);
        // The button stays at the menu's origin, so the menu's position is also the button's
        // centre.
        menu->setPosition(at);
        scene->addChild(menu);
        // Kept in the order of the calls, so buttons[0] belongs to the first addButton.
        buttons.push_back(item);
        return menu;
    }
    Ref<Scene> scene;
    std::vector<Ref<MenuItemImage>> buttons;
};

TEST_F(MenuTest, ButtonClaimsTheTouchAloneAndActsOnReleaseInside) {
    int taps = 0;
    addButton({300, 200}, taps);
    auto& d = Director::instance();
    auto& button = *buttons[0];

    d.touchBegan(1, {335, 215});  // near a corner of 260..340 x 180..220
    EXPECT_EQ(button.picture(), "button80x40_down.png");
    EXPECT_TRUE(rec.events.empty());
    d.touchMoved(1, {400, 215});  // off the button: shown released
    EXPECT_EQ(button.picture(), "button80x40.png");
    // The finger was claimed at the start, so the button goes on following it outside its edges
    // and is shown pressed again on return.
    d.touchMoved(1, {300, 200});
    EXPECT_EQ(button.picture(), "button80x40_down.png");
    d.touchEnded(1, {300, 200});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button.picture(), "button80x40.png");

    d.touchBegan(2, {300, 200});
    // No move comes before this lift, so the place of the lift itself must decide that the tap
    // does not count.
    d.touchEnded(2, {500, 200});  // lifted outside
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(button.isSelected());
    EXPECT_TRUE(rec.events.empty());

    tap(3, {100, 100});  // a miss goes on to what lies under the menu
    EXPECT_EQ(rec.events, (Events{"floor began 3", "floor moved 3", "floor ended 3"}));
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, TopmostOfOverlappingButtonsWins) {
    int under = 0, over = 0, inner = 0;
    auto bottom = addButton({300, 200}, under);
    addButton({320, 200}, over);  // a later menu, over the first
    // This one shares the first button's place and is added after it, so it would win if order of
    // adding outranked depth.
    bottom->addChild(
        MenuItemImage::create("button80x40.png", "button80x40_down.png", [&inner] { ++inner; }),
        -1);  // below the first menu's own button
    // The menus' buttons span x from 260 to 340 and from 280 to 360. Both contain 300, where the
    // later menu wins, but 265 is only in the first.
    tap(1, {300, 200});
    tap(2, {265, 200});  // only the first menu's buttons here
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
    EXPECT_EQ(inner, 0);
}

TEST_F(MenuTest, MovingTheMenuMovesTheButton) {
    int taps = 0;
    auto menu = addButton({300, 200}, taps);
    // The button now covers 660..740 by 480..520, so the old centre misses and (730, 515) hits
    // near a corner.
    menu->setPosition(700, 500);
    tap(1, {300, 200});
    EXPECT_EQ(taps, 0);
    tap(2, {730, 515});
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, HiddenOrShrunkButtonsCannotBePressed) {
    int taps = 0;
    auto menu = addButton({300, 200}, taps);
    // At scale 0 the button has no area to hit. The scale is put back before the menu is hidden,
    // so that each cause is tested alone.
    buttons[0]->setScale(0);
    tap(1, {300, 200});
    buttons[0]->setScale(1);
    menu->setVisible(false);
    tap(2, {300, 200});
    EXPECT_EQ(taps, 0);
    // Two taps of three phases each.
    EXPECT_EQ(rec.events.size(), 6u);  // both went on to the floor
}

TEST_F(MenuTest, TwoFingersOnTwoButtons) {
    int left = 0, right = 0;
    addButton({200, 200}, left);
    addButton({600, 200}, right);
    auto& d = Director::instance();
    // The buttons sit in separate menus, so each menu follows a finger of its own.
    d.touchBegan(1, {200, 200});
    d.touchBegan(2, {600, 200});
    EXPECT_TRUE(buttons[0]->isSelected());
    EXPECT_TRUE(buttons[1]->isSelected());
    d.touchMoved(1, {200, 400});  // the left finger slides off
    EXPECT_FALSE(buttons[0]->isSelected());
    EXPECT_TRUE(buttons[1]->isSelected());
    d.touchEnded(2, {600, 200});
    // Lifted at y = 400, well outside 180..220, so the left button does not act, while the right
    // one already has.
    d.touchEnded(1, {200, 400});
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
}

TEST_F(MenuTest, SecondFingerOnTheSameMenuDoesNotConfuseTheFirst) {
    int taps = 0, other = 0;
    auto menu = addButton({300, 200}, taps);
    auto second =
        MenuItemImage::create("button80x40.png", "button80x40_down.png", [&other] { ++other; });
    // Positions are relative to the menu, so this button is centred on (500, 200) and clear of the
    // first, which ends at x = 340.
    second->setPosition(200, 0);
    menu->addChild(second);
    auto& d = Director::instance();
    d.touchBegan(1, {300, 200});
    // While the menu follows finger 1, a second finger is kept from the floor but presses nothing,
    // so `other` stays at 0 and finger 1 still completes its tap.
    d.touchBegan(2, {500, 200});
    d.touchEnded(2, {500, 200});
    d.touchEnded(1, {300, 200});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(buttons[0]->isSelected());
    EXPECT_FALSE(second->isSelected());
    EXPECT_TRUE(rec.events.empty()) << "a finger on a menu button reached the layer below";
}

}  // namespace
}  // namespace kk

// The home screen: advertisements and music when it is built, the sound toggle, the back
// key, taps that hit nothing, and the play button's fade.
#include <string>
#include <vector>

#include "app/ad_bridge.h"
#include "app/game_state.h"
#include "tests/menus/menus_fixture.h"

namespace {

using menus_test::MenusTest;
using Kind = kk::AudioCall::Kind;

// Searches depth first, a node before its children, and returns the first match or null. It
// compares the picture shown at the moment, so a button that has changed its picture is found only
// under the new one.
kk::Sprite* findPicture(kk::Node& root, const std::string& picture) {
    if (auto* s = dynamic_cast<kk::Sprite*>(&root); s && s->picture() == picture)
        return s;
    for (const auto& c : root.children())
        if (kk::Sprite* found = findPicture(*c, picture))
            return found;
    return nullptr;
}

class HomeScreenTest : public MenusTest {
protected:
    // Advertisements and sound in one list, in the order they were asked for.
    void recordOrder() {
        // The entry is the bare name, or the name and its argument: "showFullscreenAd", but
        // "showBannerAd 0". Called before start(), recordOrder catches what the build asks for;
        // called after it, only what follows.
        AdBridge::observer() = [this](const AdBridge::Call& c) {
            order.push_back(c.name + (c.hasArg ? " " + std::to_string(c.arg) : ""));
        };
        audio.observer = [this](const kk::AudioCall& c) {
            switch (c.kind) {
                case Kind::Music:
                    order.push_back("music " + c.file + (c.loop ? " loop" : ""));
                    break;
                case Kind::MusicVolume:
                    // The volume is cut to a whole number, which is enough for the 0 and 1
                    // expected here; 0.5 would be listed as "volume 0".
                    order.push_back("volume " + std::to_string(int(c.value)));
                    break;
                case Kind::Effect: order.push_back("effect " + c.file); break;
                case Kind::StopEffect: order.push_back("stop effect"); break;
                case Kind::StopAllEffects: order.push_back("stop all effects"); break;
            }
        };
    }
    void TearDown() override {
        // The observer is reached through a static function and holds a pointer to this fixture,
        // so it must be cleared before the fixture goes, or a later call would write into a
        // destroyed list.
        AdBridge::observer() = nullptr;
        MenusTest::TearDown();
    }
    // Looks for both pictures because the toggle swaps them; null if the running scene shows
    // neither. Look it up again after each tap instead of assuming which picture it has.
    kk::Sprite* soundButton() {
        kk::Scene* s = director().runningScene();
        kk::Sprite* on = findPicture(*s, "sound.png");
        return on ? on : findPicture(*s, "mute.png");
    }
    std::vector<std::string> order;
};

TEST_F(HomeScreenTest, BuildWithSoundOn) {
    recordOrder();
    start("Home_Screen");
    const std::vector<std::string> want = {"showFullscreenAd", "showBannerAd 0",
                                           "music BG.mp3 loop", "volume 1"};
    EXPECT_EQ(order, want);
    ASSERT_TRUE(soundButton());
    EXPECT_EQ(soundButton()->picture(), "sound.png");
}

TEST_F(HomeScreenTest, BuildWithSoundOff) {
    // Must be set before start(), as the screen picks its picture and its sound calls while it is
    // built.
    sound = 0;
    recordOrder();
    start("Home_Screen");
    const std::vector<std::string> want = {"showFullscreenAd", "showBannerAd 0", "volume 0",
                                           "stop all effects"};
    EXPECT_EQ(order, want);
    ASSERT_TRUE(soundButton());
    EXPECT_EQ(soundButton()->picture(), "mute.png");
}

// Every visit to the home screen asks for the advertisements and restarts the music.
TEST_F(HomeScreenTest, EachBuildStartsTheMusicAgain) {
    start("Home_Screen");
    tap(509, 260);
    // A little more than the one second fade, so the next screen is running before the next tap.
    seconds(1.1f);
    ASSERT_EQ(runningName(), "Level_Screen");
    tap(961, 633);
    seconds(1.1f);
    ASSERT_EQ(runningName(), "Home_Screen");
    int music = 0;
    // The comparisons are worked out before the addition, so each matching call adds 1: one for
    // each of the two builds of the home screen.
    for (const auto& c : audio.calls) music += c.kind == Kind::Music && c.file == "BG.mp3";
    EXPECT_EQ(music, 2);
    // Two calls, full screen and banner, for each of the two home builds; the selection screen
    // between them adds none.
    EXPECT_EQ(AdBridge::calls().size(), 4u);
}

TEST_F(HomeScreenTest, SoundToggleTwiceReturnsToTheStart) {
    start("Home_Screen");
    // Attached after the build, so the list holds only what the two taps cause.
    recordOrder();
    tap(57, 134);
    EXPECT_EQ(sound, 0);
    EXPECT_EQ(soundButton()->picture(), "mute.png");
    tap(57, 134);
    EXPECT_EQ(sound, 1);
    EXPECT_EQ(soundButton()->picture(), "sound.png");
    // The click comes before the toggle, so only switching off is heard; the music is
    // never started or stopped, only its volume changes.
    const std::vector<std::string> want = {"effect Selection button.mp3", "volume 0", "volume 1"};
    EXPECT_EQ(order, want);
}

TEST_F(HomeScreenTest, SwitchingSoundOnDoesNotStartTheMusic) {
    sound = 0;
    start("Home_Screen");
    recordOrder();
    tap(57, 134);
    EXPECT_EQ(sound, 1);
    // No click is listed: it is asked for before the toggle, while the sound is still off. No
    // music is listed either, though this screen was built without starting any.
    EXPECT_EQ(order, std::vector<std::string>{"volume 1"});
}

TEST_F(HomeScreenTest, MoreButtonHidesTheBanner) {
    start("Home_Screen");
    // The build has already made its two calls; without this the count below would be 3.
    AdBridge::calls().clear();
    tap(510, 134);
    ASSERT_EQ(AdBridge::calls().size(), 1u);
    EXPECT_EQ(AdBridge::calls()[0].name, "hideBannerAd");
    EXPECT_EQ(effects("Selection button.mp3"), 1);
    EXPECT_EQ(runningName(), "Home_Screen");
    EXPECT_FALSE(director().isChangingScene());
}

TEST_F(HomeScreenTest, BackKeyEndsTheRunOnlyFromHome) {
    start("Home_Screen");
    director().keyReleased(kk::kKeyBack + 1);  // another key
    EXPECT_FALSE(director().hasEnded());
    tap(509, 260);
    seconds(1.1f);
    ASSERT_EQ(runningName(), "Level_Screen");
    director().keyReleased(kk::kKeyBack);
    // Gives a scene change or an end asked for by the key a frame to show itself before the
    // checks.
    frames(1);
    EXPECT_FALSE(director().hasEnded());
    EXPECT_EQ(runningName(), "Level_Screen");
    tap(961, 633);
    seconds(1.1f);
    ASSERT_EQ(runningName(), "Home_Screen");
    director().keyReleased(kk::kKeyBack);
    EXPECT_TRUE(director().hasEnded());
    // Compared exactly below: once the run has ended, asking for frames must not move the clock at
    // all.
    const double t = director().time();
    frames(3);
    EXPECT_EQ(director().time(), t);  // no frame after the end
}

TEST_F(HomeScreenTest, TapOutsideEveryButtonChangesNothing) {
    start("Home_Screen");
    AdBridge::calls().clear();
    // Both lists already hold the calls of the build, so they are emptied to leave only what the
    // taps cause.
    audio.calls.clear();
    // Play answers within a small finger's margin of its picture: these lie beyond it.
    for (const auto& p : {kk::Vec2(900, 400), kk::Vec2(20, 20), kk::Vec2(370, 260),
                          kk::Vec2(509, 340), kk::Vec2(100, 134)})
        tap(p.x, p.y);
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_TRUE(AdBridge::calls().empty());
    EXPECT_EQ(sound, 1);
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_EQ(runningName(), "Home_Screen");
}

// A child who has not found play after a while gets a hand under it, whose fingertip is
// on it.
TEST_F(HomeScreenTest, AWaitingChildIsShownPlay) {
    start("Home_Screen");
    kk::Sprite* hand = findPicture(*director().runningScene(), "hand.png");
    ASSERT_TRUE(hand);
    // The hand is still hidden at 3.5 seconds and out by 4.6, so the wait is pinned between the
    // two without fixing its exact length.
    seconds(3.5f);
    EXPECT_FALSE(hand->isVisible());
    seconds(1.1f);
    ASSERT_TRUE(hand->isVisible());
    // The fingertip is taken as 50 units above the hand's position before scaling, so the offset
    // follows the hand's scale: at 0.8 it would be 40.
    const kk::Vec2 tip = hand->position() + kk::Vec2{0, 50 * hand->scaleY()};
    kk::Sprite* play = findPicture(*director().runningScene(), "play.png");
    EXPECT_TRUE(play->boundingBox().containsPoint(tip));
    // The tip is already a position in the scene, so it goes straight to the director. This shows
    // that a child who touches where the finger points does start play.
    director().touchBegan(0, tip);
    director().touchEnded(0, tip);
    frames(1);
    EXPECT_TRUE(director().isChangingScene());
}

TEST_F(HomeScreenTest, PlayFadesToTheSelectionScreenInOneSecond) {
    start("Home_Screen");
    std::vector<std::string> entered;
    // Set after start(), so the home screen's own entry is not in the list.
    director().onSceneEntered = [&](kk::Scene& s) { entered.push_back(s.layerClassName()); };
    kk::Sprite* play = findPicture(*director().runningScene(), "play.png");
    ASSERT_TRUE(play);
    tap(509, 260);
    EXPECT_EQ(effects("Selection button.mp3"), 1);
    seconds(0.5f);
    EXPECT_NEAR(play->rotation(), 360, 0.01);  // one turn in half a second
    EXPECT_TRUE(entered.empty());
    // Now 0.95 seconds after the tap and still nothing entered; the next step reaches 1.05, so the
    // change must fall in that last tenth of a second.
    seconds(0.45f);
    EXPECT_TRUE(entered.empty());
    seconds(0.1f);
    EXPECT_EQ(entered, std::vector<std::string>{"Level_Screen"});
}

// The play button answers a little beside its picture, but never on the drawn more
// button, which lies close below it on a wide screen.
TEST_F(HomeScreenTest, ATapOnTheMoreButtonNeverStartsPlay) {
    for (kk::Size size : {kk::Size(1024, 768), kk::Size(1280, 720), kk::Size(1366, 768)}) {
        onScreen(size);
        start("Home_Screen");
        kk::Sprite* more = findPicture(*director().runningScene(), "mainmore.png");
        ASSERT_TRUE(more);
        const kk::Rect box = more->boundingBox();
        const kk::Vec2 top = design({box.midX(), box.maxY() - 1});
        for (const kk::Vec2& p : {kk::Vec2{509, 176}, kk::Vec2{510, 134}, top}) {
            SCOPED_TRACE(sizeName(size) + " at (" + std::to_string(p.x) + ", " +
                         std::to_string(p.y) + ")");
            AdBridge::calls().clear();
            tap(p.x, p.y);
            seconds(1.1f);
            EXPECT_EQ(runningName(), "Home_Screen");
            EXPECT_EQ(AdBridge::calls().size(), 1u);  // the more button's own
        }
        // Just above the play button's picture still starts play.
        kk::Sprite* play = findPicture(*director().runningScene(), "play.png");
        ASSERT_TRUE(play);
        const kk::Vec2 above = design({play->boundingBox().midX(), play->boundingBox().maxY() + 5});
        tap(above.x, above.y);
        seconds(1.1f);
        EXPECT_EQ(runningName(), "Level_Screen") << sizeName(size);
    }
}

}  // namespace

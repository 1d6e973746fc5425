// The settings panel in a host scene: laid out and gathered, the sound toggle, the restart
// of each dish, the home button, and buttons that keep their touches from the host.
#include "menus/Setting_Panel.h"

#include <functional>
#include <map>
#include <string>

#include "app/game_state.h"
#include "app/screen_registry.h"
#include "tests/menus/menus_fixture.h"

namespace {

using menus_test::MenusTest;
using menus_test::near;
using menus_test::standInScene;
using menus_test::standInVariable;
using Kind = kk::AudioCall::Kind;

constexpr const char* kClick = "Selection button.mp3";
constexpr float kX = 81;
constexpr float kGear = 606, kHome = 525, kSound = 436, kRefresh = 358;

// A scene layer that counts the touches it is given; the panel is its child.
class Host : public kk::Layer {
public:
    Host() {
        auto l = std::make_unique<kk::TouchListener>();
        l->onBegan = [this](const kk::Touch&) {
            ++touches;
            return true;
        };
        setTouchListener(std::move(l));
    }
    int touches = 0;
};

class SettingPanelTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        build();
    }
    void build() {
        auto scene = kk::Scene::create();
        host = std::make_shared<Host>();
        scene->addChild(host);
        panel = Setting_Panel::create();
        ASSERT_TRUE(panel);
        host->addChild(panel);
        director().runWithScene(scene);
        frames(1);
        hostName = runningName();
    }
    void layOut() {
        tap(kX, kGear);
        seconds(0.1f);
        ASSERT_TRUE(panel->is_panel_open);
    }
    // Where the three menus are, in design y.
    void expectMenusAt(float home, float snd, float refresh) {
        EXPECT_TRUE(near(panel->home_menu->position(), pt(kX, home)));
        EXPECT_TRUE(near(panel->sound_menu->position(), pt(kX, snd)));
        EXPECT_TRUE(near(panel->refresh_menu->position(), pt(kX, refresh)));
        EXPECT_TRUE(near(panel->setting_menu->position(), pt(kX, kGear)));
    }
    float lastVolume() const {
        for (auto it = audio.calls.rbegin(); it != audio.calls.rend(); ++it)
            if (it->kind == Kind::MusicVolume)
                return it->value;
        return -1;
    }
    // Both pictures of the sound button.
    std::string soundImages() const {
        auto& b = *panel->sound_button;
        b.setSelected(true);
        const std::string pressed = b.picture();
        b.setSelected(false);
        return b.picture() + "/" + pressed;
    }
    kk::Ref<Host> host;
    kk::Ref<Setting_Panel> panel;
    std::string hostName;
};

TEST_F(SettingPanelTest, GearLaysOutAndGathers) {
    EXPECT_TRUE(panel->is_panel_closed);
    EXPECT_FALSE(panel->is_panel_open);
    expectMenusAt(kGear, kGear, kGear);

    tap(kX, kGear);
    EXPECT_TRUE(panel->is_panel_open);  // at once, before the buttons arrive
    EXPECT_FALSE(panel->is_panel_closed);
    EXPECT_EQ(effects("Setting button.mp3"), 1);
    seconds(0.1f);
    expectMenusAt(kHome, kSound, kRefresh);

    tap(kX, kGear);
    EXPECT_TRUE(panel->is_panel_closed);
    EXPECT_FALSE(panel->is_panel_open);
    seconds(0.1f);
    expectMenusAt(kGear, kGear, kGear);
    EXPECT_EQ(effects(), 1);  // gathering is silent
    EXPECT_EQ(host->touches, 0);
}

TEST_F(SettingPanelTest, ASecondTapTakesOverTheMoveHalfWay) {
    tap(kX, kGear);
    tap(kX, kGear);  // two frames later, the buttons are on their way out
    EXPECT_TRUE(panel->is_panel_closed);
    const float y = panel->home_menu->position().y;
    EXPECT_LT(y, pt(kX, kGear).y);
    EXPECT_GT(y, pt(kX, kHome).y);
    seconds(0.1f);
    expectMenusAt(kGear, kGear, kGear);
}

TEST_F(SettingPanelTest, SoundToggleOnlyWhenLaidOut) {
    EXPECT_EQ(soundImages(), "sound.png/sound.png");
    audio.calls.clear();
    panel->Sound_Method();  // gathered: the button is under the gear anyway
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_EQ(sound, 1);

    layOut();
    audio.calls.clear();
    tap(kX, kSound);
    EXPECT_EQ(sound, 0);
    EXPECT_EQ(effects(kClick), 1);  // heard as it switches off
    EXPECT_EQ(lastVolume(), 0);
    EXPECT_EQ(soundImages(), "mute.png/mute.png");

    tap(kX, kSound);
    EXPECT_EQ(sound, 1);
    EXPECT_EQ(effects(kClick), 1);  // switching on is silent
    EXPECT_EQ(lastVolume(), 1);
    EXPECT_EQ(soundImages(), "sound.png/sound.png");
    EXPECT_EQ(host->touches, 0);
}

TEST_F(SettingPanelTest, BuiltWithSoundOff) {
    sound = 0;
    audio.calls.clear();
    build();
    EXPECT_EQ(lastVolume(), 0);
    EXPECT_EQ(soundImages(), "mute.png/mute.png");
    // Switched off here, the home screen shows it too.
    sound = 1;
    build();
    layOut();
    tap(kX, kSound);
    ASSERT_EQ(sound, 0);
    director().runWithScene(makeScreen("Home_Screen"));
    frames(1);
    EXPECT_EQ(runningName(), "Home_Screen");
    EXPECT_EQ(lastVolume(), 0);
}

// Over five stand-in dishes and over six: a sixth dish restarts as the others do.
class SettingPanelRestartTest : public SettingPanelTest, public ::testing::WithParamInterface<int> {
protected:
    int dishCount() const override { return GetParam(); }
};

TEST_P(SettingPanelRestartTest, RestartByDish) {
    struct Row {
        int phase;
        std::string scene;  // empty: nothing starts
        std::map<std::string, int> written;
    };
    const Row rows[] = {
        {0, "", {}},
        {1, standInScene<1>(), {{"stand_in_pizza", 1}}},
        {2, standInScene<2>(), {{"stand_in_burger", 1}}},
        {3, standInScene<3>(), {{"stand_in_cake", 1}}},
        {4, standInScene<4>(), {{"stand_in_softy", 1}}},
        {5, standInScene<5>(), {{"stand_in_tikki", 1}}},
        {6, GetParam() == 6 ? standInScene<6>() : "",
         GetParam() == 6 ? std::map<std::string, int>{{"stand_in_sixth", 1}}
                         : std::map<std::string, int>{}},
        {7, "", {}},
        {-1, "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("Phase_Selection " + std::to_string(row.phase));
        SetUp();
        audio.calls.clear();
        layOut();
        std::map<std::string, int> before;
        for (const auto& v : game::variables()) {
            if (std::string(v.name) != "sound" && std::string(v.name) != "lockscene")
                v.set(3);
            before[v.name] = v.get();
        }
        Phase_Selection = row.phase;
        before["Phase_Selection"] = row.phase;
        tap(kX, kRefresh);
        EXPECT_EQ(effects(kClick), 1);
        std::map<std::string, int> changed;
        for (const auto& v : game::variables())
            if (before[v.name] != v.get())
                changed[v.name] = v.get();
        EXPECT_EQ(changed, row.written);
        // No fade: the restart is running right after the tap.
        EXPECT_EQ(runningName(), row.scene.empty() ? hostName : row.scene);
        EXPECT_FALSE(director().isChangingScene());
    }
}

INSTANTIATE_TEST_SUITE_P(Dishes, SettingPanelRestartTest, ::testing::Values(5, 6));

TEST_F(SettingPanelTest, RestartOnlyWhenLaidOut) {
    Phase_Selection = 4;
    standInVariable[4] = 3;
    panel->Refresh_Method();
    frames(1);
    EXPECT_EQ(standInVariable[4], 3);
    EXPECT_EQ(effects(), 0);
    EXPECT_FALSE(director().isChangingScene());
}

TEST_F(SettingPanelTest, HomeGoesToTheSelectionScreenWithoutAFade) {
    layOut();
    audio.calls.clear();
    tap(kX, kHome);
    EXPECT_EQ(runningName(), "Level_Screen");
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_EQ(effects(), 0);
    EXPECT_EQ(host->touches, 0);
    // The method itself does not look at the flags.
    build();
    panel->Home_Method();
    frames(1);
    EXPECT_EQ(runningName(), "Level_Screen");
}

// Touches on the buttons stay with them; anywhere else reaches the host (and the panel,
// which claims without swallowing).
TEST_F(SettingPanelTest, ButtonsKeepTheirTouchesFromTheHost) {
    layOut();
    for (float y : {kSound, kSound, kGear, kGear}) tap(kX, y);
    EXPECT_EQ(host->touches, 0);
    tap(500, 300);
    tap(kX, 200);
    EXPECT_EQ(host->touches, 2);
}

}  // namespace

namespace {

// Laid out by the child, the buttons cover the first things on a dish's counter: they
// gather again at a touch anywhere else, which the scene gets as well; unused they stay
// out until the gear is tapped again. Laid out by a dish (the finished pizza or burger),
// they stay.
TEST_F(SettingPanelTest, ButtonsTheChildLaidOutGatherAtATouchElsewhere) {
    struct Row {
        const char* what;
        bool byTheGear;
        std::function<void()> then;
        bool gathered;
        int hostTouches;  // what the scene under the panel was given
    };
    const Row rows[] = {
        {"a tap elsewhere", true, [this] { tap(500, 300); }, true, 1},
        {"twenty seconds unused", true, [this] { seconds(20); }, false, 0},
        {"six seconds after the sound was switched", true,
         [this] {
             seconds(3);
             tap(kX, kSound);
             seconds(6);
         },
         false, 0},
        {"the gear again", true, [this] { tap(kX, kGear); }, true, 0},
        {"laid out by the dish, a tap elsewhere", false,
         [this] {
             tap(500, 300);
             seconds(6);
         },
         false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        build();
        if (row.byTheGear)
            layOut();
        else
            panel->Show_Setting_Panel();
        const int before = host->touches;
        row.then();
        EXPECT_EQ(panel->is_panel_closed, row.gathered);
        EXPECT_EQ(host->touches - before, row.hostTouches);
    }
}

}  // namespace

// Looping sounds belong to the scene that starts them: the shaping's hand and the stove's
// gas and frying stop when their scene is left, whichever way, without touching what the
// next scene plays; switching the sound off stops them, and switching it on does not
// bring them back.
#include <string>

#include "dishes/tikki/tikki_state.h"
#include "tests/dishes/tikki/tikki_fixture.h"

namespace tikki_test {
namespace {

class LoopsTest : public TikkiTest {
protected:
    // Lays the settings panel out and taps one of its buttons.
    void panelButton(float y) {
        tap(81, 606);
        seconds(0.2f);
        tap(81, y);
        frames(1);
    }
    int stops(kk::AudioCall::Kind kind) const {
        int n = 0;
        for (const auto& c : audio.calls) n += c.kind == kind;
        return n;
    }
};

constexpr float kHome = 525, kSound = 436, kRestart = 358;

TEST_F(LoopsTest, LeavingAScenePlayingLoopsStopsThem) {
    struct Scene {
        const char* name;
        int selection;
        float startX, startY;  // the touch that starts the loops
        int loops;
    };
    const Scene scenes[] = {{"Phase5_Salmon_Tikki_View4", 3, 614, 155, 1},
                            {"Phase5_Salmon_Tikki_View5", 4, 758, 155, 2}};
    struct Way {
        const char* name;
        float panelY;
        const char* leadsTo;
    };
    const Way ways[] = {{"restart", kRestart, "Phase5_Salmon_Tikki_View"},
                        {"home", kHome, "Level_Screen"}};
    for (const Scene& scene : scenes) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(scene.name) + " left by " + way.name);
            fresh();
            tikki_panel_selection = scene.selection;
            start(scene.name);
            tap(scene.startX, scene.startY);
            seconds(1.0f);
            ASSERT_EQ(loops(), scene.loops);
            panelButton(way.panelY);
            frames(1);
            EXPECT_EQ(runningName(), way.leadsTo);
            EXPECT_EQ(loops(), 0);
            // Each loop was stopped by itself: nothing else was cut short.
            EXPECT_EQ(stops(kk::AudioCall::Kind::StopEffect), scene.loops);
            EXPECT_EQ(stops(kk::AudioCall::Kind::StopAllEffects), 0);
        }
    }
}

TEST_F(LoopsTest, TheNextScenesLoopsPlayOn) {
    // The stove restarted straight from a burning stove: the new burner's loops are its own.
    tikki_panel_selection = 4;
    start("Phase5_Salmon_Tikki_View5");
    tap(758, 155);
    ASSERT_EQ(loops(), 2);
    director().replaceScene(makeScreen("Phase5_Salmon_Tikki_View5"));
    frames(1);
    EXPECT_EQ(loops(), 0);
    tap(758, 155);
    EXPECT_EQ(loops(), 2);
    frames(10);
    EXPECT_EQ(loops(), 2);
}

TEST_F(LoopsTest, SoundOffStopsTheLoopsAndOnDoesNotRestartThem) {
    tikki_panel_selection = 4;
    start("Phase5_Salmon_Tikki_View5");
    tap(758, 155);
    ASSERT_EQ(loops(), 2);
    panelButton(kSound);
    EXPECT_EQ(sound, 0);
    EXPECT_EQ(loops(), 0);
    EXPECT_EQ(effects("Selection button.mp3"), 1);  // the click when switching off is kept
    tap(81, kSound);
    frames(1);
    EXPECT_EQ(sound, 1);
    EXPECT_EQ(loops(), 0);
    EXPECT_EQ(effects("Gas.mp3"), 1);
}

}  // namespace
}  // namespace tikki_test

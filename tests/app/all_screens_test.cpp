// Every registered screen builds and runs with all its pictures and sounds in place, and
// so do the screens its buttons lead to.
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/screen_registry.h"
#include "dishes/softy/softy_state.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "tests/dishes/softy/softy_fixture.h"

namespace {

using softy_test::SoftyTest;

void missingPictures(const kk::Node& n, std::vector<std::string>& out) {
    if (auto* s = dynamic_cast<const kk::Sprite*>(&n))
        if (kk::PictureCache::instance().isMissing(s->picture()))
            out.push_back(s->picture());
    for (const auto& c : n.children()) missingPictures(*c, out);
}

class AllScreensTest : public SoftyTest {
protected:
    void SetUp() override {
        SoftyTest::SetUp();
        kk::PictureCache::instance().clear();  // so a missing picture is reported again
        m_sink = kk::addLogSink([this](const std::string& line) {
            if (line.find("missing") != std::string::npos)
                missing.push_back(line);
        });
    }
    void TearDown() override {
        kk::removeLogSink(m_sink);
        SoftyTest::TearDown();
    }
    // Runs the screen a while, taps it all over, and checks what it showed and played.
    void play(const std::string& name) {
        SCOPED_TRACE(name);
        audio.calls.clear();
        start(name);
        seconds(0.5f);
        std::vector<std::string> absent;
        missingPictures(*director().runningScene(), absent);
        for (float y = 60; y < 768; y += 120)
            for (float x = 60; x < 1024; x += 150) {
                tap(x, y);
                seconds(0.2f);
                missingPictures(*director().runningScene(), absent);
            }
        seconds(1.5f);
        EXPECT_TRUE(absent.empty()) << absent.front();
        // A sound already reported in this process is not logged again: ask for each file.
        for (const auto& c : audio.calls)
            if (!c.file.empty()) {
                EXPECT_TRUE(kk::checkSoundFile(c.file)) << c.file;
            }
        EXPECT_TRUE(missing.empty()) << missing.front();
    }
    std::vector<std::string> missing;

private:
    int m_sink = 0;
};

TEST_F(AllScreensTest, EveryScreenHasItsPicturesAndSounds) {
    const auto names = screenNames();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SetUp();
        play(name);
        TearDown();
    }
    SetUp();
}

// The pictures that depend on the game-wide variables: each flavour and decoration in the
// finished hub, and the selection screen at every unlock value.
TEST_F(AllScreensTest, EveryChoiceAndUnlockHasItsPictures) {
    for (int n = 1; n <= 6; ++n) {
        SetUp();
        softy_tool_Selection = 4;
        softy_tool = decoration_tool = 1;
        softy_tag = decoration_tag = n;
        start("Phase_4_Softy_Cup_View");
        std::vector<std::string> absent;
        missingPictures(*director().runningScene(), absent);
        EXPECT_TRUE(absent.empty()) << "choice " << n << ": " << absent.front();
        TearDown();
    }
    for (int k = 0; k <= 5; ++k) {
        SetUp();
        lockscene = k;
        start("Level_Screen");
        seconds(1.0f);
        TearDown();
    }
    SetUp();
    EXPECT_TRUE(missing.empty()) << missing.front();
}

}  // namespace

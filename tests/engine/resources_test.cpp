// Missing files: the game keeps going and says so once.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/log.h"
#include "tests/engine/headless_fixture.h"

namespace kk {
namespace {

class MissingFileTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        m_sink = addLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        removeLogSink(m_sink);
        HeadlessTest::TearDown();
    }
    std::vector<std::string> lines;

private:
    int m_sink = 0;
};

TEST_F(MissingFileTest, PictureSizesComeFromTheFile) {
    auto s = Sprite::create("box100x50.png");
    EXPECT_EQ(s->contentSize().width, 100);
    EXPECT_EQ(s->contentSize().height, 50);
    EXPECT_TRUE(lines.empty());
}

TEST_F(MissingFileTest, MissingPictureKeepsABoxButIsNotDrawnAndIsNamedOnce) {
    auto scene = runScene();
    auto a = Sprite::create("no_such_tray.png");
    auto b = Sprite::create("no_such_tray.png");
    scene->addChild(a);
    scene->addChild(Sprite::create("box40x40.png"));
    EXPECT_EQ(a->contentSize().width, kPlaceholderSize);
    EXPECT_EQ(b->contentSize().height, kPlaceholderSize);
    std::vector<DrawItem> items;
    Director::instance().collectDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].picture, "box40x40.png");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no_such_tray.png"), std::string::npos);
}

TEST_F(MissingFileTest, AFileThatIsNotAPictureIsNamedAsSuch) {
    // Empty, random and truncated-header files: the line says which one and why.
    const std::string dir = ::testing::TempDir() + "kk_bad_pictures_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/empty.png").close();
    std::ofstream(dir + "/noise.png") << "not a picture at all, only words";
    std::ofstream(dir + "/cut.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8);
    setResourceDir(dir);
    for (const char* name : {"empty.png", "noise.png", "cut.png"}) {
        SCOPED_TRACE(name);
        lines.clear();
        auto s = Sprite::create(name);
        EXPECT_EQ(s->contentSize().width, kPlaceholderSize);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(name), std::string::npos);
        EXPECT_NE(lines[0].find("not a PNG"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(MissingFileTest, AnUnreadablePictureKeepsTheSizeExpectedOfItAndStaysOnTheDrawList) {
    // A box is drawn for a file that is there, so the list keeps it; a missing one not.
    const std::string dir = ::testing::TempDir() + "kk_unreadable_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/broken_next.png") << "not a picture";
    setResourceDir(dir);
    auto& cache = PictureCache::instance();
    cache.expectSize("broken_next.png", {100, 100});
    cache.expectSize("absent_next.png", {100, 100});
    auto scene = runScene();
    auto broken = Sprite::create("broken_next.png");
    auto absent = Sprite::create("absent_next.png");
    scene->addChild(broken);
    scene->addChild(absent);
    EXPECT_EQ(broken->contentSize().width, 100);
    EXPECT_EQ(absent->contentSize().height, 100);
    EXPECT_TRUE(cache.isUnreadable("broken_next.png"));
    EXPECT_FALSE(cache.isUnreadable("absent_next.png"));
    std::vector<DrawItem> items;
    Director::instance().collectDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].picture, "broken_next.png");
    EXPECT_EQ(items[0].size.width, 100);
    std::filesystem::remove_all(dir);
}

TEST_F(MissingFileTest, MissingSoundStaysSilentWithOneLine) {
    Audio& audio = Director::instance().audio();
    EXPECT_EQ(audio.playEffect("no_such_sizzle.mp3", false, 1, 0, 1), 0);
    audio.playMusic("no_such_sizzle.mp3", true);
    audio.stopEffect(0);
    audio.stopAllEffects();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no_such_sizzle.mp3"), std::string::npos);
}

}  // namespace
}  // namespace kk

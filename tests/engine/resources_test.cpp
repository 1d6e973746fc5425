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

// Collects each log line written during a test, so that tests can check both the wording and that
// a fault is told once.
class MissingFileTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        m_sink = addLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this object, so it is removed before the rest is torn down.
        removeLogSink(m_sink);
        HeadlessTest::TearDown();
    }
    // Protected, not private, because each TEST_F body is a class derived from this one.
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

// Two sprites share the missing name, and the second is not even in the scene, yet one line is
// logged. Both keep the placeholder's size for layout; the draw list holds just the box that
// exists.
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
    // An ASSERT, since the next line would read past the end of an empty list.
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
    // The signature alone, without the header chunk: it starts as a PNG but tells no size.
    std::ofstream(dir + "/cut.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8);
    setResourceDir(dir);
    for (const char* name : {"empty.png", "noise.png", "cut.png"}) {
        SCOPED_TRACE(name);
        // Cleared for each file, so that the count below is this file's own.
        lines.clear();
        auto s = Sprite::create(name);
        EXPECT_EQ(s->contentSize().width, kPlaceholderSize);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(name), std::string::npos);
        EXPECT_NE(lines[0].find("not a PNG"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

// Files that are there but cannot be used count as missing and as unreadable, and the logged line
// gives the true reason instead of saying that the file is absent.
TEST_F(MissingFileTest, APictureTooLargeOrNotAPngIsNamedTrulyAndDrawnAsABox) {
    // Nothing of them is decoded: the header's size alone could ask for gigabytes.
    const std::string dir = ::testing::TempDir() + "kk_hostile_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    auto header = [](unsigned w, unsigned h) {
        // The explicit length keeps the NUL bytes of the literal.
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // High byte first: 30000 is 0x7530 and goes out as 00 00 75 30.
        for (unsigned v : {w, h})
            for (int s = 24; s >= 0; s -= 8) b += static_cast<char>((v >> s) & 0xff);
        return b + std::string("\x08\x06\0\0\0", 5);
    };
    std::ofstream(dir + "/huge.png", std::ios::binary) << header(30000, 30000);
    // Far below the general limit of 8192, but its width of 500 is over the 440 allowed once 220 x
    // 110 is expected. The height of 100 would fit.
    std::ofstream(dir + "/play_huge.png", std::ios::binary) << header(500, 100);
    std::ofstream(dir + "/photo.png", std::ios::binary) << "\xff\xd8\xff\xe1 a JPEG";
    std::ofstream(dir + "/locked.png", std::ios::binary) << header(40, 40);
    std::filesystem::permissions(dir + "/locked.png", std::filesystem::perms::none);
    setResourceDir(dir);
    auto& cache = PictureCache::instance();
    // Told before the size is first asked for, since it sets both the ceiling and the box: the
    // width reported is 220, not the file's 500.
    cache.expectSize("play_huge.png", {220, 110});  // twice that at most
    struct Row {
        const char* picture;
        const char* says;
        float width;  // the box's
    };
    // A vector, because the row for the locked file is added only when the user is not root.
    std::vector<Row> rows = {
        {"huge.png", "is 30000 x 30000, larger than the 8192 x 8192 it may be", kPlaceholderSize},
        {"play_huge.png", "is 500 x 100, larger than the 440 x 220 it may be", 220},
        {"photo.png", "is a JPEG picture, not a PNG", kPlaceholderSize},
    };
    if (::geteuid() != 0)  // root reads any file whatever its mode
        rows.push_back({"locked.png", "cannot be read (Permission denied)", kPlaceholderSize});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.picture);
        lines.clear();
        const PictureId picture(r.picture);
        EXPECT_EQ(cache.size(picture).width, r.width);
        EXPECT_TRUE(cache.isMissing(picture));
        EXPECT_TRUE(cache.isUnreadable(picture)) << "there: drawn as a box";
        // Asked again after three other questions about the same picture: the answer is unchanged
        // and there is still one line.
        EXPECT_EQ(cache.size(picture).width, r.width);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], std::string("missing picture: ") + r.picture + " " + r.says + " (" +
                                dir + "/" + r.picture + "); it is drawn as a plain box");
    }
    std::filesystem::remove_all(dir);
}

// The expected size stands in for the placeholder's in both cases, so layout is the same whether
// the file is broken or absent. Only the draw list and isUnreadable tell them apart.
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
    // Both sprites are in the scene; the absent one is left out.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].picture, "broken_next.png");
    EXPECT_EQ(items[0].size.width, 100);
    std::filesystem::remove_all(dir);
}

// The id 0 means that no sound was started, and stopping it is allowed. Music under the same name
// adds no second line, so effects and music share the record of what was already told.
TEST_F(MissingFileTest, MissingSoundStaysSilentWithOneLine) {
    Audio& audio = Director::instance().audio();
    EXPECT_EQ(audio.playEffect("no_such_sizzle.mp3", false, 1, 0, 1), 0);
    audio.playMusic("no_such_sizzle.mp3", true);
    audio.stopEffect(0);
    audio.stopAllEffects();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no_such_sizzle.mp3"), std::string::npos);
}

TEST_F(MissingFileTest, ASoundThatIsNotOneIsNamedOnceWithoutADevice) {
    // What a window's decoder would refuse is refused here too, from the first bytes.
    const std::string dir = ::testing::TempDir() + "kk_bad_sounds_" + std::to_string(getpid());
    // Makes the test's folder and, inside it, a folder with a sound's name.
    std::filesystem::create_directories(dir + "/folder.mp3");
    std::ofstream(dir + "/empty.mp3").close();
    std::ofstream(dir + "/noise.mp3") << "random bytes, nothing a decoder could play";
    // A tag with nothing playable after it, and a tag in front of a real frame.
    std::ofstream(dir + "/tag_only.mp3", std::ios::binary)
        << std::string("ID3\3\0\0\0\0\0\0", 10) << "xxxx";
    // The tag's header takes 10 bytes and its last four give the length of what follows, here 4
    // for TAGS. The frame is therefore looked for at byte 14, past the tag.
    std::ofstream(dir + "/tagged.mp3", std::ios::binary)
        << std::string("ID3\3\0\0\0\0\0\4", 10) << "TAGS" << std::string("\xff\xfb\x70\xc4", 4);
    // A bare frame header is enough to pass: the check does not ask for a whole frame.
    std::ofstream(dir + "/plain.mp3", std::ios::binary) << std::string("\xff\xfb\xa0\x44", 4);
    // Differs from the plain file in the third byte: 0xac is 1010 1100, and its sample rate bits,
    // 11, are reserved in MP3. In 0xa0 they are 00, a valid rate.
    std::ofstream(dir + "/reserved_rate.mp3", std::ios::binary)
        << std::string("\xff\xfb\xac\x44", 4);
    // The size field is zero and no samples follow, yet the file is accepted by its marks.
    std::ofstream(dir + "/plain.wav", std::ios::binary) << std::string("RIFF\0\0\0\0WAVEfmt ", 16);
    std::ofstream(dir + "/plain.ogg", std::ios::binary) << "OggS" << std::string(24, '\0');
    setResourceDir(dir);
    Audio& audio = Director::instance().audio();
    struct Row {
        const char* file;
        const char* why;  // "" when it plays
    };
    const Row rows[] = {
        {"folder.mp3", "is a folder"},
        {"empty.mp3", "is empty"},
        {"noise.mp3", "is not an MP3"},
        {"tag_only.mp3", "is not an MP3"},
        {"reserved_rate.mp3", "is not an MP3"},
        {"tagged.mp3", ""},
        {"plain.mp3", ""},
        {"plain.wav", ""},
        {"plain.ogg", ""},
    };
    // Each file is played as an effect, as music and as a looping effect. A bad one is refused
    // each time but named once over the three calls.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        lines.clear();
        const bool plays = *r.why == 0;
        EXPECT_EQ(audio.playEffect(r.file, false, 1, 0, 1) != 0, plays);
        audio.playMusic(r.file, true);
        EXPECT_EQ(audio.playEffect(r.file, true, 1, 0, 1) != 0, plays);
        if (plays) {
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(lines.empty()) << lines.front();
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(r.file), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(r.why), std::string::npos) << lines[0];
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kk

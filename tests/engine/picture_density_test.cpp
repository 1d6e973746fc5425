// Which set of pictures a screen reads, and where a picture's pixels come from.
#include "engine/picture_density.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"

namespace kk {
namespace {

// A PNG's signature and header chunk: all that is read before a picture is decoded.
void writePngHeader(const std::string& path, unsigned w, unsigned h) {
    // The length is given because the literal holds NUL bytes, which would end a plain C string: 8
    // bytes of signature, 4 of chunk length (13) and 4 of chunk name make 16.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its numbers high byte first, so 80 goes out as 00 00 00 50.
    for (unsigned v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
    // Bit depth 8, colour type 6 (RGBA), then three zeros. With the two sizes they fill the 13
    // bytes promised above; no checksum or pixels follow, so the file can be measured but not
    // decoded.
    b += std::string("\x08\x06\0\0\0", 5);
    std::ofstream(path, std::ios::binary) << b;
}

const std::vector<int> kAllSets{1, 2, 3};

TEST(PictureDensityTest, TheNearestSetWithin12PercentElseTheSmallestDenserOne) {
    struct Case {
        const char* what;
        Size pixels;  // the game's area on the screen
        std::vector<int> sets;
        int want;
    };
    const Case cases[] = {
        {"the design space itself", {1024, 768}, kAllSets, 1},
        {"smaller than the design space", {800, 600}, kAllSets, 1},
        {"a tablet at twice its points", {2048, 1536}, kAllSets, 2},
        {"wider than the design space only", {1280, 720}, kAllSets, 2},
        {"a rounded edge over it", {1030, 772}, kAllSets, 1},
        {"a full-screen monitor", {1920, 1080}, kAllSets, 2},
        {"a phone at three times its points: 2.03, close to 2x", {2079, 1170}, kAllSets, 2},
        {"2.3: too far over 2x", {2355, 1325}, kAllSets, 3},
        {"2.26: just within 12 % of 2x", {2314, 1302}, kAllSets, 2},
        {"2.28: just beyond", {2335, 1313}, kAllSets, 3},
        {"1.13: close to 1x", {1157, 651}, kAllSets, 1},
        {"a tablet at 1180 x 820 and twice its points", {2360, 1640}, kAllSets, 3},
        {"a little over the densest set", {3277, 1843}, kAllSets, 3},
        {"a 4K monitor: more than any set", {3840, 2160}, kAllSets, 3},
        {"only the 1x set there", {2048, 1536}, {1}, 1},
        {"no 2x set", {1400, 1050}, {1, 3}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DensityChoice got = chooseDensity(c.pixels, c.sets);
        EXPECT_EQ(got.density, c.want);
        // The reason must hold the width in whole pixels, such as 2079; the rest of its wording is
        // free.
        EXPECT_NE(got.why.find(std::to_string(static_cast<int>(c.pixels.width))), std::string::npos)
            << got.why;
    }
}

// Both sides must exceed 1024 x 768 before a denser set is taken. So 1280 x 720 stays at 1x here
// though a screen of that size takes 2x, and 1025 x 768 stays because its height is no larger.
TEST(PictureDensityTest, HeadlessKeepsThe1xSetUnlessItsSizeHasMorePixelsBothWays) {
    struct Case {
        Size room;
        int want;
    };
    const Case cases[] = {
        {{1024, 768}, 1},  {{1280, 720}, 1},  {{640, 480}, 1},   {{1025, 768}, 1},
        {{2048, 1536}, 2}, {{1920, 1080}, 2}, {{3072, 2304}, 3},
    };
    for (const Case& c : cases) {
        const DensityChoice got = chooseHeadlessDensity(c.room, kAllSets);
        EXPECT_EQ(got.density, c.want) << c.room.width << "x" << c.room.height;
        EXPECT_NE(got.why.find("headless"), std::string::npos);
    }
}

TEST(PictureDensityTest, PixelsComeFromTheChosenSetOrThe1xPicture) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const std::string dir = ::testing::TempDir() + "kk_sets_" + std::to_string(getpid());
    std::filesystem::create_directories(dir + "/2x");
    // One letter is no picture, yet the paths below are still found: with these calls it is enough
    // that the file exists.
    for (const char* f : {"/a.png", "/b.png", "/2x/a.png"}) std::ofstream(dir + f) << "x";
    const std::string before = resourceDir();
    setResourceDir(dir);
    // The folder itself counts as the 1x set, so 1 is listed without a folder of that name.
    EXPECT_EQ(availableDensities(), (std::vector<int>{1, 2}));

    // True means that the density changed, so the same choice made again returns false.
    EXPECT_TRUE(usePictureDensity({2, "the test's"}));
    EXPECT_FALSE(usePictureDensity({2, "the test's"}));
    EXPECT_EQ(picturePixelsPath("a.png"), dir + "/2x/a.png");
    EXPECT_EQ(picturePixelsPath("b.png"), dir + "/b.png");
    EXPECT_EQ(picturePixelsPath("../a.png"), "") << "names stay inside the folder";
    EXPECT_TRUE(usePictureDensity({1, "the test's"}));
    EXPECT_EQ(picturePixelsPath("a.png"), dir + "/a.png");

    // The resource folder is shared by the whole process: put it back before the files under it
    // go.
    setResourceDir(before);
    std::filesystem::remove_all(dir);
}

// A 2x file that is absent, or sound but too small, falls back to the 1x picture. One that is
// broken, unreadable or too large gives no path at all, even where a good 1x picture lies beside
// it.
TEST(PictureDensityTest, ASetsPictureIsCheckedBeforeItIsDecodedAndWhatIsDrawnInsteadIsSaid) {
    const std::string dir = ::testing::TempDir() + "kk_set_faults_" + std::to_string(getpid());
    std::filesystem::create_directories(dir + "/2x");
    // At 40 x 30 in 1x, the 2x picture should be 80 x 60; the ceiling of 82 x 62 seen below is two
    // pixels over that.
    for (const char* p : {"fine", "no2x", "small", "huge", "jpeg", "cut", "locked2x"})
        writePngHeader(dir + "/" + p + ".png", 40, 30);
    writePngHeader(dir + "/2x/fine.png", 80, 60);
    writePngHeader(dir + "/2x/small.png", 40, 30);  // the 1x picture put in 2x/
    // Decoded at four bytes a pixel this would take 3.6 GB, so it has to be refused from the
    // header.
    writePngHeader(dir + "/2x/huge.png", 30000, 30000);
    std::ofstream(dir + "/2x/jpeg.png", std::ios::binary) << "\xff\xd8\xff\xe0 a JPEG";
    std::ofstream(dir + "/2x/cut.png", std::ios::binary) << "\x89PNG\r\n\x1a\n";
    writePngHeader(dir + "/2x/locked2x.png", 80, 60);
    // Deleting a file takes rights on its folder, not on the file, so the clean-up at the end
    // still works.
    std::filesystem::permissions(dir + "/2x/locked2x.png", std::filesystem::perms::none);
    // No size known from the 1x file: only the ceiling holds a 2x picture.
    std::ofstream(dir + "/unknown.png") << "not a picture";
    writePngHeader(dir + "/2x/unknown.png", 9000, 60);
    const std::string before = resourceDir();
    setResourceDir(dir);
    usePictureDensity({2, "the test's"});
    struct Case {
        const char* picture;
        const char* from;  // "2x", "1x" or "" (a plain box)
        const char* says;  // "" when nothing is wrong
    };
    const bool root = ::geteuid() == 0;  // reads any file whatever its mode
    const Case cases[] = {
        {"fine.png", "2x", ""},
        {"no2x.png", "1x", "2x/no2x.png is not in "},
        {"small.png", "1x", "2x/small.png is 40 x 30, not the 80 x 60 of the 2x set"},
        {"huge.png", "", "2x/huge.png is 30000 x 30000, larger than the 82 x 62 its set allows"},
        {"jpeg.png", "", "2x/jpeg.png is a JPEG picture, not a PNG"},
        {"cut.png", "", "2x/cut.png is cut short or broken in its header"},
        {"locked2x.png", root ? "2x" : "",
         root ? "" : "2x/locked2x.png cannot be read (Permission denied)"},
        {"unknown.png", "", "2x/unknown.png is 9000 x 60, larger than the 8192 x 8192"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const PicturePixels got = choosePicturePixels(c.picture);
        const std::string want = *c.from == 0     ? ""
                                 : *c.from == '2' ? dir + "/2x/" + c.picture
                                                  : dir + "/" + c.picture;
        EXPECT_EQ(got.path, want);
        // A match at position 0 makes this a test of how the line begins; the temporary folder's
        // name may follow.
        EXPECT_EQ(got.problem.rfind(c.says, 0), 0u) << got.problem;
        if (*c.says == 0)
            continue;
        // What is done instead, in the same line.
        const char* instead = *c.from ? "the 1x picture is drawn instead" : "drawn as a plain box";
        EXPECT_NE(got.problem.find(instead), std::string::npos) << got.problem;
    }

    // An empty set's folder is no set: said once, and the pictures are read at 1x.
    std::filesystem::create_directories(dir + "/3x");
    std::vector<std::string> lines;
    setWarningsOnStderr(false);
    // The sink writes to a local vector, so it has to be removed before this test returns.
    const int sink = addLogSink([&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(availableDensities(), (std::vector<int>{1, 2}));
    // The second call gives the same answer and must add no second line.
    EXPECT_EQ(availableDensities(), (std::vector<int>{1, 2}));
    removeLogSink(sink);
    setWarningsOnStderr(true);
    EXPECT_EQ(lines, std::vector<std::string>{"pictures: " + dir +
                                              "/3x/ holds no pictures; the 3x set is left out"});

    // The density also outlives the test, so it goes back to 1x for those that follow.
    usePictureDensity({1, "the test's"});
    setResourceDir(before);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kk

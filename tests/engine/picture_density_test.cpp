// Which set of pictures a screen reads, and where a picture's pixels come from.
#include "engine/picture_density.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources.h"

namespace kk {
namespace {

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
        EXPECT_NE(got.why.find(std::to_string(static_cast<int>(c.pixels.width))), std::string::npos)
            << got.why;
    }
}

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
    const std::string dir = ::testing::TempDir() + "kk_sets_" + std::to_string(getpid());
    std::filesystem::create_directories(dir + "/2x");
    for (const char* f : {"/a.png", "/b.png", "/2x/a.png"}) std::ofstream(dir + f) << "x";
    const std::string before = resourceDir();
    setResourceDir(dir);
    EXPECT_EQ(availableDensities(), (std::vector<int>{1, 2}));

    EXPECT_TRUE(usePictureDensity({2, "the test's"}));
    EXPECT_FALSE(usePictureDensity({2, "the test's"}));
    EXPECT_EQ(picturePixelsPath("a.png"), dir + "/2x/a.png");
    EXPECT_EQ(picturePixelsPath("b.png"), dir + "/b.png");
    EXPECT_EQ(picturePixelsPath("../a.png"), "") << "names stay inside the folder";
    EXPECT_TRUE(usePictureDensity({1, "the test's"}));
    EXPECT_EQ(picturePixelsPath("a.png"), dir + "/a.png");

    setResourceDir(before);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kk

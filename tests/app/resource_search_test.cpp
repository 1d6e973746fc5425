// Finding the pictures and sounds at start-up: the order of the places, and what is said
// when they are not there.
#include "app/resource_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ResourceSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders. An
        // id can come round again, so whatever an earlier run left under that name is removed
        // first.
        root = fs::path(::testing::TempDir()) / ("kk_search_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
    }
    void TearDown() override { fs::remove_all(root); }
    // A folder with the game's files in it.
    std::string game(const fs::path& dir) {
        // One picture and one sound are enough for findResources to accept the folder. Each stream
        // is a temporary, closed at the end of its statement, so the files are complete before the
        // search looks.
        fs::create_directories(dir);
        std::ofstream(dir / "kitchen_main_bg.png") << "x";
        std::ofstream(dir / "BG.mp3") << "x";
        return dir.string();
    }
    fs::path root;
};

TEST_F(ResourceSearchTest, PlacesAreTriedInOrder) {
    // All four places exist at the start, so each expectation below shows which one wins and not
    // just which one is there. Two are found from the program's folder: resources inside it, and
    // share/kidskitchen beside it.
    const std::string bin = (root / "bin").string();
    const std::string build = game(root / "bin" / "resources");
    const std::string installed = game(root / "share" / "kidskitchen");
    const std::string asked = game(root / "mine");
    const std::string fromEnv = game(root / "env");

    EXPECT_EQ(findResources(asked, fromEnv.c_str(), bin).dir, asked);
    EXPECT_EQ(findResources("", fromEnv.c_str(), bin).dir, fromEnv);
    // An empty variable counts as unset, just as the null pointer does two lines down.
    EXPECT_EQ(findResources("", "", bin).dir, build);
    // The installed folder can win only once the one next to the program is gone.
    fs::remove_all(build);
    EXPECT_EQ(findResources("", nullptr, bin).dir, installed);
}

TEST_F(ResourceSearchTest, WhatIsMissingIsSaidByName) {
    const std::string bin = (root / "bin").string();
    struct Case {
        const char* what;
        std::string option;
        std::string env;
        const char* says;
    };
    std::ofstream(root / "afile") << "x";
    // This folder has the sound but not the picture, so it exists and still does not pass.
    fs::create_directories(root / "half");
    std::ofstream(root / "half" / "BG.mp3") << "x";
    // The program's folder is empty here, so no case can succeed through a later place.
    const Case cases[] = {
        {"nothing anywhere", "", "", "cannot find the game's pictures and sounds"},
        {"option names no folder", (root / "nowhere").string(), "", "does not exist"},
        {"option names a file", (root / "afile").string(), "", "not a folder"},
        {"variable names a folder without the pictures", "", (root / "half").string(),
         "no kitchen_main_bg.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ResourceSearch r = findResources(c.option, c.env.c_str(), bin);
        EXPECT_TRUE(r.dir.empty());
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        // An assertion, because front() on an empty vector below would be undefined.
        ASSERT_FALSE(r.tried.empty());
        EXPECT_NE(r.error.find(r.tried.front()), std::string::npos) << r.error;
    }
}

}  // namespace

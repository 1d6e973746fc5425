// The picture plan a window keeps its pictures by: the one in the resources is what the
// walkthroughs play today, and it names every scene a child can reach.
#include "engine/picture_plan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/dish_table.h"
#include "app/screen_registry.h"
#include "dishes/register_dishes.h"
#include "engine/resources.h"
#include "menus/register_menus.h"
#include "tools/picture_plan_walk.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PicturePlanTest, TheResourcesHoldThePlanTheWalkthroughsPlay) {
    // The game's screens alone: none an earlier test registered.
    clearScreens();
    clearDishes();
    registerMenus();
    registerDishes();
    std::string error;
    const std::string walked = walkPicturePlan(planScripts(KK_TEST_DIR "/replays"), error);
    ASSERT_FALSE(walked.empty()) << error;
    EXPECT_EQ(slurp(kk::resourcePath("picture_plan.txt")), walked)
        << "write it again: build/bench/bench/family_bench plan resources/picture_plan.txt";

    kk::PicturePlan plan;
    ASSERT_TRUE(plan.parse(walked));
    for (const std::string& screen : screenNames()) {
        if (screen == "Setting_Panel")
            continue;  // a panel inside the dish scenes
        EXPECT_TRUE(plan.knows(screen)) << screen << " is reached by no walkthrough";
    }
}

}  // namespace

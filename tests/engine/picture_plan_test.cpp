// The picture plan read and written: a scene's own pictures first, its neighbours' after,
// and a malformed plan is no plan.
#include "engine/picture_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PicturePlanTest, AScenesOwnPicturesComeFirstThenItsNeighboursEachOnce) {
    kk::PicturePlan plan;
    ASSERT_TRUE(
        plan.parse("# a comment\n"
                   "scene A\nnext B\nnext C\npicture a.png\npicture shared.png\n"
                   "scene B\npicture shared.png\npicture b.png\n"
                   "scene C\nnext A\npicture c.png\n"));
    std::vector<std::string> names;
    for (const kk::PictureId& p : plan.wanted("A")) names.push_back(p.name());
    // B lists shared.png again, but A already gave it, so B adds just b.png.
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "shared.png", "b.png", "c.png"}));
    EXPECT_TRUE(plan.wanted("nowhere").empty());
    EXPECT_EQ(plan.first(), "A") << "the scene the game opens on";

    // In turn: a picture with no scene to belong to, an unknown keyword, and a scene without a
    // name.
    for (const char* bad :
         {"picture before any scene.png\n", "scene A\nshape round\n", "scene\n"}) {
        EXPECT_FALSE(plan.parse(bad)) << bad;
        // The same plan object is reused, so a failed parse must also clear what an earlier one
        // left, and the scene A read before the bad "shape" line.
        EXPECT_TRUE(plan.empty()) << bad;
        EXPECT_EQ(plan.first(), "") << bad;
    }
}

TEST(PicturePlanTest, RecordingListsEachSceneOnceWithTheScenesThatFollowIt) {
    kk::PicturePlanRecorder r;
    kk::DrawItem a, b, fill;
    a.picture = "a.png";
    b.picture = "b.png";
    fill.kind = kk::DrawItem::Kind::Fill;
    // The fill names no picture and must leave no line in the plan.
    r.frame("Home", {a, fill});
    r.frame("Home", {a, b});
    r.frame("Level", {b});
    // Home to Level happens twice in these frames, yet "next Level" is written once.
    r.frame("Home", {a});
    r.frame("Level", {b});
    kk::PicturePlan plan;
    ASSERT_TRUE(plan.parse(r.text()));
    std::vector<std::string> home;
    for (const kk::PictureId& p : plan.wanted("Home")) home.push_back(p.name());
    EXPECT_EQ(home, (std::vector<std::string>{"a.png", "b.png"}));
    const std::string text = r.text();
    // Skips whatever precedes the first scene line. If none is found, npos + 1 wraps to 0 and the
    // whole text is compared.
    EXPECT_EQ(text.substr(text.find("\nscene ") + 1),
              "scene Home\nnext Level\npicture a.png\npicture b.png\n"
              "scene Level\nnext Home\npicture b.png\n");
}

}  // namespace

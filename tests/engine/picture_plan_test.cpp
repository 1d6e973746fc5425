// The picture plan read and written: a scene's own pictures first, its neighbours' after,
// and a malformed plan is no plan.
#include "engine/picture_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A lists a and shared, then B adds b and C adds c. The shared picture, listed by both A and B,
// keeps its first place and is not repeated.
TEST(PicturePlanTest, AScenesOwnPicturesComeFirstThenItsNeighboursEachOnce) {
    kk::PicturePlan plan;
    ASSERT_TRUE(
        plan.parse("# a comment\n"
                   "scene A\nnext B\nnext C\npicture a.png\npicture shared.png\n"
                   "scene B\npicture shared.png\npicture b.png\n"
                   "scene C\nnext A\npicture c.png\n"));
    std::vector<std::string> names;
    for (const kk::PictureId& p : plan.wanted("A")) names.push_back(p.name());
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "shared.png", "b.png", "c.png"}));
    // A scene the plan does not know wants nothing; it is no error.
    EXPECT_TRUE(plan.wanted("nowhere").empty());
    EXPECT_EQ(plan.first(), "A") << "the scene the game opens on";

    // A plan that is no plan says why, and where.
    struct Bad {
        const char* text;
        const char* why;
    };
    // Lines count from 1. A fault on a line is given with its number, while a text without any
    // scene has no line to blame and gets the file's name alone.
    const Bad bad[] = {
        {"picture before any scene.png\n", "plan.txt:1: picture before any scene"},
        {"scene A\nshape round\n", "plan.txt:2: not a line of a plan"},
        {"scene\n", "plan.txt:1: scene without a name"},
        {"\x89PNG\r\n\x1a\n\x00\x00", "plan.txt:1: not a line of a plan"},
        {"", "plan.txt names no scene"},
        {"# only words\n\n", "plan.txt names no scene"},
    };
    // The same object is used again on purpose: it still holds the good plan from above, so the
    // first row shows that a failed parse empties it.
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        EXPECT_FALSE(plan.parse(b.text, "plan.txt"));
        EXPECT_TRUE(plan.empty());
        EXPECT_EQ(plan.first(), "");
        EXPECT_EQ(plan.error().rfind(b.why, 0), 0u) << plan.error();
    }

    // Saved with CR LF, the same plan.
    ASSERT_TRUE(plan.parse("scene A\r\nnext B\r\npicture a.png\r\nscene B\r\n"));
    EXPECT_EQ(plan.first(), "A");
    EXPECT_TRUE(plan.knows("B"));
    // If the CR were kept, this name would end in it and not match.
    EXPECT_EQ(plan.wanted("A").front(), "a.png");
}

// A change of scene is recorded as a next line of the scene left. Home goes to Level twice here
// but gets one such line, and its pictures are gathered over all its frames.
TEST(PicturePlanTest, RecordingListsEachSceneOnceWithTheScenesThatFollowIt) {
    kk::PicturePlanRecorder r;
    kk::DrawItem a, b, fill;
    a.picture = "a.png";
    b.picture = "b.png";
    // A fill carries no picture, so it must leave no line in the plan.
    fill.kind = kk::DrawItem::Kind::Fill;
    r.frame("Home", {a, fill});
    r.frame("Home", {a, b});
    r.frame("Level", {b});
    r.frame("Home", {a});
    r.frame("Level", {b});
    kk::PicturePlan plan;
    ASSERT_TRUE(plan.parse(r.text()));
    std::vector<std::string> home;
    for (const kk::PictureId& p : plan.wanted("Home")) home.push_back(p.name());
    EXPECT_EQ(home, (std::vector<std::string>{"a.png", "b.png"}));
    const std::string text = r.text();
    // Skips what stands before the first scene. The search needs a line break in front of the
    // word, so it relies on at least one line coming before Home.
    EXPECT_EQ(text.substr(text.find("\nscene ") + 1),
              "scene Home\nnext Level\npicture a.png\npicture b.png\n"
              "scene Level\nnext Home\npicture b.png\n");
}

}  // namespace

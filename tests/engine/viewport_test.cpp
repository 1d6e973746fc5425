// The window-to-game fit: the frame keeps its shape in a window of any size, and a point
// drawn at a game position maps back to that position.
#include "engine/viewport.h"

#include <gtest/gtest.h>

namespace kk {
namespace {

TEST(ViewportTest, TheDrawnCentreOfAButtonMapsBackToItAtEveryWindowShape) {
    const Size game(1024, 768);
    const Vec2 button(961, 633);  // the selection screen's home button
    // The expected fit: the scale from game points to window pixels, and the widths of the left
    // and top bars.
    struct Case {
        const char* what;
        Size window;
        float scale, left, top;
    };
    // The smaller of the two ratios wins. For 1400 x 700 these are 1400/1024 = 1.37 and 700/768 =
    // 0.91, which leaves 1400 - 933.3 pixels, split into two bars of 233.3.
    const Case cases[] = {
        {"same size", {1024, 768}, 1, 0, 0},
        {"wider: bars left and right",
         {1400, 700},
         700.0f / 768,
         (1400 - 1024 * 700.0f / 768) / 2,
         0},
        {"narrower: bars above and below",
         {800, 900},
         800.0f / 1024,
         0,
         (900 - 768 * 800.0f / 1024) / 2},
        {"full screen 16:9", {1920, 1080}, 1080.0f / 768, (1920 - 1024 * 1080.0f / 768) / 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Viewport v = Viewport::fit(game, c.window);
        EXPECT_FLOAT_EQ(v.scale, c.scale);
        EXPECT_NEAR(v.left, c.left, 1e-3);
        EXPECT_NEAR(v.top, c.top, 1e-3);
        // Where the renderer draws the button's centre, in window pixels (y down).
        const float x = v.left + button.x * v.scale;
        const float y = v.top + (game.height - button.y) * v.scale;
        // The round trip must undo both the bar offsets and the flip of y.
        const Vec2 back = v.toGame(x, y, game);
        EXPECT_NEAR(back.x, button.x, 1e-2);
        EXPECT_NEAR(back.y, button.y, 1e-2);
    }
}

TEST(ViewportTest, AWindowTooBigForTheDisplayShrinksToTheLargestFitOfItsShape) {
    // The width is the tighter limit: 1280/1920 is 0.67 against 1024/1080 at 0.95, so the height
    // becomes 1080 * 2/3 = 720.
    const Size fits = fitInside({1920, 1080}, {1280, 1024});
    EXPECT_FLOAT_EQ(fits.width, 1280);
    EXPECT_FLOAT_EQ(fits.height, 720);
    // A size that already fits is left alone, not enlarged.
    const Size same = fitInside({1024, 768}, {1280, 1024});
    EXPECT_FLOAT_EQ(same.width, 1024);
    EXPECT_FLOAT_EQ(same.height, 768);
}

TEST(ViewportTest, TheGamesScreenIsTheLargestPartOfTheRoomBetween4By3And16By9) {
    struct Case {
        const char* what;
        Size room, screen;
    };
    // A room that is too wide loses width (390 * 16/9 gives 693), and one that is too tall loses
    // height (700 * 3/4 = 525). At 1280 x 800 the shape is 1.6, between 1.33 and 1.78, so nothing
    // is cut.
    const Case cases[] = {
        {"a phone held sideways (19.5:9): 16:9, bars beside", {844, 390}, {693, 390}},
        {"taller than 4:3: bars above and below", {1024, 1000}, {1024, 768}},
        {"4:3 itself", {1024, 768}, {1024, 768}},
        {"16:9 itself", {1280, 720}, {1280, 720}},
        {"in between stretches", {1280, 800}, {1280, 800}},
        {"a square window", {700, 700}, {700, 525}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Size s = screenShapeWithin(c.room);
        // Exact comparison works because the results are expected in whole points.
        EXPECT_EQ(s.width, c.screen.width);
        EXPECT_EQ(s.height, c.screen.height);
    }
}

}  // namespace
}  // namespace kk

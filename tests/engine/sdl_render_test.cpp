// Frames drawn offscreen by the SDL renderer, checked pixel by pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/picture_density.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/viewport.h"

namespace {

using kk::Affine;
using kk::DrawItem;

constexpr float kScreen = 100;

struct Rgb {
    int r, g, b;
};

// Pixel boxes, in window pixels (y down): [x0, x1) x [y0, y1).
struct Box {
    int x0, y0, x1, y1;
};

class Frame {
public:
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    Rgb at(int x, int y) const {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    bool lit(int x, int y) const {
        const Rgb c = at(x, y);
        return c.r + c.g + c.b > 0;
    }
    // The box around every pixel that is not black; empty (x1 <= x0) when there is none.
    Box litBox() const {
        Box box{width, height, 0, 0};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!lit(x, y))
                    continue;
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
        }
        return box;
    }
    // The first and one past the last lit pixel of row y.
    std::pair<int, int> litSpan(int y) const {
        int first = width, end = 0;
        for (int x = 0; x < width; ++x) {
            if (!lit(x, y))
                continue;
            first = std::min(first, x);
            end = x + 1;
        }
        return {first, end};
    }
};

DrawItem picture(const std::string& name, kk::Size size, const Affine& toScreen,
                 int opacity = 255) {
    DrawItem item;
    item.kind = DrawItem::Kind::Picture;
    item.picture = name;
    item.size = size;
    item.toScreen = toScreen;
    item.opacity = opacity;
    return item;
}

const kk::Size kRed{20, 10};    // red.png: solid red
const kk::Size kGreen{10, 10};  // green.png: solid green
// marked.png: blue, with a white left column and a yellow top row, so that a flipped or
// turned picture shows.
const kk::Size kMarked{20, 10};

class SdlRenderTest : public ::testing::Test {
protected:
    void SetUp() override { kk::setResourceDir(KK_SDL_FIXTURE_DIR); }

    Frame render(const std::vector<DrawItem>& items) {
        // ctest runs each test in its own process at the same time: one file per process.
        const std::string path =
            ::testing::TempDir() + "sdl_render_test_" + std::to_string(getpid()) + ".png";
        Frame frame;
        EXPECT_TRUE(m_renderer->writePng(items, {kScreen, kScreen}, path));
        EXPECT_TRUE(kk::sdl::readPngPixels(path, frame.width, frame.height, frame.rgba));
        std::remove(path.c_str());
        return frame;
    }

    std::unique_ptr<kk::OffscreenRenderer> m_renderer = kk::sdl::createOffscreenRenderer();
};

void expectColour(const Frame& f, int x, int y, Rgb want, int tolerance = 0) {
    const Rgb got = f.at(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "red at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "blue at " << x << "," << y;
}

TEST_F(SdlRenderTest, PicturesCoverTheirTransformedRectangle) {
    struct Case {
        const char* what;
        DrawItem item;
        Box want;
    };
    // Screen y is up, window rows go down: a point at height y lies on row 100 - y.
    const Case cases[] = {
        {"placed", picture("red.png", kRed, Affine::translation(10, 10)), {10, 80, 30, 90}},
        {"scaled unevenly",
         picture("red.png", kRed, Affine::translation(5, 5) * Affine::scaling(2, 0.5f)),
         {5, 90, 45, 95}},
        // Clockwise by 90: content x runs down the screen, content y to the right.
        {"turned a quarter",
         picture("marked.png", kMarked, Affine::translation(60, 80) * Affine::rotation(90)),
         {60, 20, 70, 40}},
        // The scale applies before the turn: 20 wide, 30 tall, then on its side.
        {"scaled unevenly, then turned",
         picture("green.png", kGreen,
                 Affine::translation(50, 60) * Affine::rotation(90) * Affine::scaling(2, 3)),
         {50, 40, 80, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Box got = render({c.item}).litBox();
        EXPECT_EQ(got.x0, c.want.x0);
        EXPECT_EQ(got.y0, c.want.y0);
        EXPECT_EQ(got.x1, c.want.x1);
        EXPECT_EQ(got.y1, c.want.y1);
    }
}

TEST_F(SdlRenderTest, AnOpaquePictureIsCopiedWholeAndStillFadesWhenHalfSeeThrough) {
    // red.png is RGBA with every pixel opaque: drawn plainly at full opacity, blended
    // over the green below it at half opacity.
    const Frame whole = render({picture("green.png", {10, 10}, Affine::translation(10, 10)),
                                picture("red.png", kRed, Affine::translation(10, 10))});
    expectColour(whole, 15, 85, {255, 0, 0});
    const Frame half = render({picture("green.png", {10, 10}, Affine::translation(10, 10)),
                               picture("red.png", kRed, Affine::translation(10, 10), 128)});
    expectColour(half, 15, 85, {128, 127, 0}, 3);
    expectColour(half, 25, 85, {128, 0, 0}, 3);  // over the black beside the green
}

TEST_F(SdlRenderTest, PictureKeepsItsOrientation) {
    const Frame upright = render({picture("marked.png", kMarked, Affine::translation(10, 10))});
    // Picture rows 0..9 land on window rows 80..89, top row first.
    expectColour(upright, 15, 80, {255, 255, 0});
    expectColour(upright, 10, 85, {255, 255, 255});
    expectColour(upright, 20, 85, {0, 0, 255});

    const Affine quarterTurn = Affine::translation(60, 80) * Affine::rotation(90);
    const Frame turned = render({picture("marked.png", kMarked, quarterTurn)});
    // Turned clockwise, the left column becomes the top row and the top row the right column.
    expectColour(turned, 64, 20, {255, 255, 255});
    expectColour(turned, 69, 30, {255, 255, 0});
    expectColour(turned, 64, 30, {0, 0, 255});
}

TEST_F(SdlRenderTest, ADenserSetIsReadButDrawnInThe1xPicturesBox) {
    // fixtures/2x/red.png is twice red.png's size, and blue; green.png has no 2x picture
    // and is drawn from the 1x set.
    const std::vector<DrawItem> items{picture("red.png", kRed, Affine::translation(10, 10)),
                                      picture("green.png", kGreen, Affine::translation(50, 10))};
    for (const int density : {2, 1}) {
        SCOPED_TRACE(density);
        kk::usePictureDensity({density, "the test's"});
        m_renderer = kk::sdl::createOffscreenRenderer();  // textures are of one set
        const Frame f = render(items);
        expectColour(f, 15, 85, density == 2 ? Rgb{0, 0, 255} : Rgb{255, 0, 0});
        expectColour(f, 55, 85, {0, 255, 0});
        const Box red = render({items[0]}).litBox();
        EXPECT_EQ(red.x0, 10);
        EXPECT_EQ(red.y0, 80);
        EXPECT_EQ(red.x1, 30);
        EXPECT_EQ(red.y1, 90);
    }
    EXPECT_EQ(kk::pictureDensity(), 1);
}

TEST_F(SdlRenderTest, AMissingPictureDrawsNothing) {
    const Frame f = render({picture("no_such_picture.png", {16, 8}, Affine::translation(30, 30))});
    const Box lit = f.litBox();
    EXPECT_GE(lit.x0, lit.x1) << "something was drawn";
}

TEST_F(SdlRenderTest, APictureThatIsThereButCannotBeDecodedIsAPlainRoundedBoxOfItsSize) {
    // truncated.png has a whole header and a cut-off body: a button drawn with it must
    // still be found.
    const Frame f = render({picture("truncated.png", {40, 20}, Affine::translation(30, 30))});
    const Box lit = f.litBox();
    EXPECT_EQ(lit.x0, 30);
    EXPECT_EQ(lit.y0, 50);
    EXPECT_EQ(lit.x1, 70);
    EXPECT_EQ(lit.y1, 70);
    const Rgb face = f.at(50, 60);
    EXPECT_EQ(face.r, face.g);
    EXPECT_EQ(face.g, face.b) << "a neutral grey, not a colour of the game's";
    EXPECT_GT(face.r, 150);
    EXPECT_LT(f.at(50, 50).r, face.r) << "a darker edge";
    EXPECT_FALSE(f.lit(30, 50)) << "rounded corners";
    EXPECT_FALSE(f.lit(69, 69));
}

TEST_F(SdlRenderTest, AFramedShotCentresTheScreenWithLetterboxBarsAround) {
    DrawItem red;
    red.kind = DrawItem::Kind::Fill;
    red.r = 255;
    red.opacity = 255;
    const Rgb bar{kk::kLetterbox.r, kk::kLetterbox.g, kk::kLetterbox.b};
    struct Case {
        const char* what;
        kk::Size room;
        Box game;
    };
    const Case cases[] = {
        // A phone held sideways: the game at 16:9, 693 x 390, bars beside it.
        {"wider", {844, 390}, {76, 0, 769, 390}},
        {"narrower", {400, 500}, {0, 100, 400, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kk::Size screen = kk::screenShapeWithin(c.room);
        const std::string path =
            ::testing::TempDir() + "sdl_framed_" + std::to_string(getpid()) + ".png";
        ASSERT_TRUE(m_renderer->writeFramedPng({red}, screen, c.room, path));
        Frame f;
        ASSERT_TRUE(kk::sdl::readPngPixels(path, f.width, f.height, f.rgba));
        std::remove(path.c_str());
        EXPECT_EQ(f.width, static_cast<int>(c.room.width));
        EXPECT_EQ(f.height, static_cast<int>(c.room.height));
        expectColour(f, c.game.x0, c.game.y0, {255, 0, 0});
        expectColour(f, c.game.x1 - 1, c.game.y1 - 1, {255, 0, 0});
        expectColour(f, 0, 0, bar);
        expectColour(f, f.width - 1, f.height - 1, bar);
        // Right at the game's edges.
        const bool beside = c.game.x0 > 0;
        expectColour(f, beside ? c.game.x0 - 1 : 0, beside ? 0 : c.game.y0 - 1, bar);
        expectColour(f, beside ? c.game.x1 : 0, beside ? 0 : c.game.y1, bar);
    }
}

TEST_F(SdlRenderTest, OpacityBlendsOverWhatIsBelow) {
    const Frame f = render({picture("red.png", kRed, Affine::translation(10, 10)),
                            picture("green.png", kGreen, Affine::translation(25, 10), 128)});
    // Every pixel, so that a seam where the quad's two triangles meet (drawn twice, or
    // not at all) shows.
    for (int y = 80; y < 90; ++y) {
        for (int x = 25; x < 35; ++x) {
            const Rgb below = x < 30 ? Rgb{255, 0, 0} : Rgb{0, 0, 0};
            expectColour(f, x, y, {below.r * 127 / 255, 128, 0}, 2);
        }
    }
    expectColour(f, 15, 85, {255, 0, 0});  // red, untouched
}

TEST_F(SdlRenderTest, FillShadesTheWholeScreen) {
    DrawItem fade;
    fade.kind = DrawItem::Kind::Fill;
    fade.r = 0;
    fade.g = 0;
    fade.b = 255;
    fade.opacity = 128;
    const Frame f = render({picture("red.png", kRed, Affine::translation(10, 10)), fade});
    expectColour(f, 15, 85, {127, 0, 128}, 2);
    expectColour(f, 0, 0, {0, 0, 128}, 2);
    expectColour(f, 99, 99, {0, 0, 128}, 2);
}

TEST_F(SdlRenderTest, SkewedPictureFollowsTheSkew) {
    Affine skew = Affine::translation(40, 40);
    skew.c = 1;  // x' = x + y: the top of the picture leans right
    const Frame f = render({picture("green.png", kGreen, skew)});
    // Each row starts where its middle height puts it: a row at height y + 0.5 above the
    // picture's bottom starts at x = 40 + y + 0.5.
    for (int y = 0; y < 10; ++y) {
        SCOPED_TRACE(y);
        const auto span = f.litSpan(59 - y);
        EXPECT_NEAR(span.first, 40 + y, 1);
        EXPECT_NEAR(span.second, 50 + y, 1);
    }
    EXPECT_EQ(f.litSpan(49).second, 0);
    EXPECT_EQ(f.litSpan(60).second, 0);
}

TEST_F(SdlRenderTest, SpriteTreeDrawsWhereItsNodesSay) {
    // A sprite stretched in its own space inside a turned parent: the stretch runs along
    // the parent's turned x axis, so the picture ends up tall and thin.
    kk::PictureCache::instance().clear();
    auto parent = kk::Node::create();
    parent->setPosition(50, 50);
    parent->setRotation(90);
    auto sprite = kk::Sprite::create("marked.png");
    sprite->setScale(2, 1);
    parent->addChild(sprite);
    std::vector<DrawItem> items;
    kk::collectDrawItems(*parent, items);
    ASSERT_EQ(items.size(), 1u);

    const Frame f = render(items);
    const Box got = f.litBox();
    EXPECT_EQ(got.x0, 45);
    EXPECT_EQ(got.y0, 30);
    EXPECT_EQ(got.x1, 55);
    EXPECT_EQ(got.y1, 70);
    // The stretched white column is now the top two rows.
    expectColour(f, 49, 30, {255, 255, 255});
    expectColour(f, 49, 31, {255, 255, 255});
    expectColour(f, 49, 32, {0, 0, 255});
}

TEST_F(SdlRenderTest, FrameIsClearedBetweenDraws) {
    render({picture("red.png", kRed, Affine::translation(10, 10))});
    const Frame empty = render({});
    EXPECT_EQ(empty.width, 100);
    EXPECT_EQ(empty.height, 100);
    EXPECT_EQ(empty.litBox().x1, 0);
}

}  // namespace

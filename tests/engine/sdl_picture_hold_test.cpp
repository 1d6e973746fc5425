// A window's pictures held within a budget: the wanted ones and the most recently drawn
// stay, the rest are let go, and a picture let go is drawn again as before. Pictures decoded
// ahead on the workers, and a frame that is only ready once each picture it shows is.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/picture_density.h"
#include "engine/resources.h"
#include "engine/sdl/picture_preloader.h"
#include "engine/sdl/sdl_renderer.h"

namespace {

using kk::DrawItem;

DrawItem at(const char* name, float x, float size) {
    DrawItem item;
    item.picture = name;
    item.size = {size, size};
    item.toScreen = kk::Affine::translation(x, 0);
    return item;
}

using kk::sdl::PicturePreloader;
using State = PicturePreloader::State;

// Until no picture of `names` is still coming (the workers are real threads).
void settle(PicturePreloader& p, const std::vector<std::string>& names) {
    for (int i = 0; i < 5000; ++i) {
        bool coming = false;
        for (const std::string& n : names) coming = coming || p.state(n) == State::Coming;
        if (!coming)
            return;
        SDL_Delay(1);
    }
}

Uint64 farAhead() {
    return SDL_GetPerformanceCounter() + 60 * SDL_GetPerformanceFrequency();
}

class PictureHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        kk::setResourceDir(KK_SDL_FIXTURE_DIR);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(sdl);
        renderer = std::make_unique<kk::sdl::Renderer>(sdl);
    }
    void TearDown() override {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void draw(std::vector<DrawItem> items) { renderer->draw(items, {100, 100}); }
    Uint32 pixel(int x, int y) {
        SDL_RenderFlush(sdl);
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<kk::sdl::Renderer> renderer;
};

TEST_F(PictureHoldTest, TheWantedAndTheRecentStayWithinTheBudgetTheRestGo) {
    constexpr size_t kRed = 20 * 10 * 4, kGreen = 10 * 10 * 4, kMarked = 20 * 10 * 4;
    draw({at("red.png", 0, 10)});
    const Uint32 red = pixel(5, 95);
    draw({at("green.png", 0, 10)});
    draw({at("marked.png", 0, 10)});

    // Marked is wanted; of the others green was drawn last and fits the budget.
    auto h = renderer->hold({kk::PictureId("marked.png"), kk::PictureId("box40x40.png")}, kGreen);
    EXPECT_EQ(h.released, 1u);
    EXPECT_EQ(h.releasedBytes, kRed);
    EXPECT_EQ(h.held, 2u);
    EXPECT_EQ(h.heldBytes, kGreen + kMarked);
    EXPECT_EQ(h.missing, std::vector<std::string>{"box40x40.png"});

    // With no budget, what the last frame drew still stays: it is on the screen.
    h = renderer->hold({}, 0);
    EXPECT_EQ(h.released, 1u) << "green goes";
    EXPECT_EQ(h.heldBytes, kMarked);

    draw({at("red.png", 0, 10)});
    EXPECT_EQ(pixel(5, 95), red) << "a picture let go is made again when drawn";
}

TEST(PicturePreloaderTest, WorkersDecodeWhatIsAskedTheHurriedFirstAndSayWhatFailed) {
    kk::setResourceDir(KK_SDL_FIXTURE_DIR);
    PicturePreloader p({"red.png", "truncated.png"}, 2);
    settle(p, {"red.png", "truncated.png"});
    EXPECT_EQ(p.state("red.png"), State::Ready);
    EXPECT_EQ(p.state("truncated.png"), State::Failed);
    EXPECT_EQ(p.state("green.png"), State::Unasked);

    p.hurry({"green.png"});
    settle(p, {"green.png"});
    EXPECT_EQ(p.state("green.png"), State::Ready) << "a picture hurried is asked for";

    const kk::sdl::DecodedPicture red = p.take("red.png");
    ASSERT_TRUE(red.surface);
    EXPECT_EQ(red.surface->format->format, kk::sdl::kPicturePixelFormat)
        << "laid out as the texture is, so the drawing thread only copies";
    SDL_FreeSurface(red.surface);
    EXPECT_EQ(p.state("red.png"), State::Unasked) << "handed over";

    p.want({"box40x40.png"});
    EXPECT_EQ(p.state("green.png"), State::Unasked) << "what is no longer asked for is let go";
}

TEST_F(PictureHoldTest, AFrameIsReadyOnceEachPictureItShowsIsAndIsDrawnWhole) {
    draw({at("red.png", 0, 10)});
    const Uint32 red = pixel(5, 95);
    renderer.reset();

    PicturePreloader preloader({}, 2);
    renderer = std::make_unique<kk::sdl::Renderer>(sdl, &preloader);
    const std::vector<DrawItem> frame = {at("red.png", 0, 10), at("box40x40.png", 20, 40),
                                         at("green.png", 500, 10)};
    // Nothing decoded yet: the pictures on the screen are asked for, and the frame waits.
    EXPECT_FALSE(renderer->prepare(frame, {100, 100}, farAhead()));
    EXPECT_EQ(preloader.state("green.png"), State::Unasked) << "off the screen, not needed";
    settle(preloader, {"red.png", "box40x40.png"});

    // No time left: one step is taken all the same, and the frame is not ready.
    EXPECT_FALSE(renderer->prepare(frame, {100, 100}, 0));
    // Drawn anyway, a texture begun is finished first: never half a picture.
    draw(frame);
    EXPECT_EQ(pixel(5, 95), red);
    EXPECT_TRUE(renderer->prepare(frame, {100, 100}, 0));

    // A broken file does not hold a frame up: the drawing shows its box and says why.
    kk::setWarningsOnStderr(false);
    preloader.want({"truncated.png"});
    settle(preloader, {"truncated.png"});
    EXPECT_TRUE(renderer->prepare({at("truncated.png", 0, 10)}, {100, 100}, farAhead()));
    kk::setWarningsOnStderr(true);
    renderer.reset();
}

TEST_F(PictureHoldTest, ARunningScreenKeepsTheSetBeforeUntilTheNewSetsPicturesAreMade) {
    // fixtures/2x/red.png is blue: the frame says which set drew it.
    const Uint32 red = 0xffff0000, blue = 0xff0000ff;
    renderer.reset();
    PicturePreloader preloader({}, 2);
    renderer = std::make_unique<kk::sdl::Renderer>(sdl, &preloader);
    const std::vector<DrawItem> frame = {at("red.png", 0, 10), at("green.png", 30, 10)};
    preloader.want({"red.png", "green.png"});
    settle(preloader, {"red.png", "green.png"});
    ASSERT_TRUE(renderer->prepare(frame, {100, 100}, farAhead()));
    draw(frame);
    EXPECT_EQ(pixel(5, 95), red);

    kk::usePictureDensity({2, "a denser screen"});
    EXPECT_EQ(renderer->keepUntilRenewed(), 2u);
    EXPECT_TRUE(renderer->drawable(frame, {100, 100})) << "the set before draws meanwhile";
    EXPECT_FALSE(renderer->prepare(frame, {100, 100}, farAhead())) << "the new set is asked for";
    draw(frame);
    EXPECT_EQ(pixel(5, 95), red) << "drawn from the set before, not decoded on the spot";
    settle(preloader, {"red.png", "green.png"});
    ASSERT_TRUE(renderer->prepare(frame, {100, 100}, farAhead()));
    draw(frame);
    EXPECT_EQ(pixel(5, 95), red) << "not one picture of the new set before all are made";
    EXPECT_EQ(renderer->letBeforeGo(), 2u);
    draw(frame);
    EXPECT_EQ(pixel(5, 95), blue);
    kk::usePictureDensity({1, "back"});
    renderer.reset();
}

}  // namespace

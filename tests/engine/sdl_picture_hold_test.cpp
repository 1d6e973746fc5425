// A window's pictures held within a budget: the wanted ones and the most recently drawn
// stay, the rest are let go, and a picture let go is drawn again as before.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/resources.h"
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

}  // namespace

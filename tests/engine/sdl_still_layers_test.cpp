// What stays still from one frame to the next is drawn once into a texture and copied after:
// every frame's pixels are those of the frame drawn item by item, whatever moves, stays or
// fades, with bars around the game's area.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/draw_list.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_renderer.h"

namespace {

using kk::DrawItem;

DrawItem picture(const char* name, float w, float h, kk::Affine at, int opacity = 255) {
    DrawItem item;
    item.picture = name;
    item.size = {w, h};
    item.toScreen = at;
    item.opacity = opacity;
    return item;
}

DrawItem fill(int opacity) {
    DrawItem item;
    item.kind = DrawItem::Kind::Fill;
    item.opacity = opacity;
    return item;
}

// A renderer drawing on a surface of its own, which can be read back.
struct Canvas {
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 130, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (sdl)
            renderer = std::make_unique<kk::sdl::Renderer>(sdl);
    }
    ~Canvas() {
        renderer.reset();
        if (sdl)
            SDL_DestroyRenderer(sdl);
        if (surface)
            SDL_FreeSurface(surface);
    }
    std::vector<Uint32> pixels() {
        SDL_RenderFlush(sdl);
        std::vector<Uint32> out(static_cast<size_t>(surface->w) * surface->h);
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * surface->w],
                        static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                        static_cast<size_t>(surface->w) * 4);
        return out;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<kk::sdl::Renderer> renderer;
};

TEST(StillLayersTest, EveryFrameHasThePixelsOfTheFrameDrawnItemByItem) {
    kk::setResourceDir(KK_SDL_FIXTURE_DIR);
    Canvas kept, plain;
    ASSERT_TRUE(kept.renderer && plain.renderer);
    // The game's area of 100 x 100 points drawn on 90 x 90 pixels, bars around it.
    const SDL_Rect area{20, 5, 90, 90};
    const SDL_Color bars{250, 240, 220, 255};
    const DrawItem ground = picture("box100x50.png", 100, 50, kk::Affine::scaling(1, 2));
    const DrawItem board = picture("button80x40.png", 80, 40, kk::Affine::translation(10, 30), 200);
    const DrawItem turned =
        picture("marked.png", 20, 10, kk::Affine::translation(50, 50) * kk::Affine::rotation(30));
    auto hand = [](float x, float s) {
        return picture("green.png", 10, 10,
                       kk::Affine::translation(x, 40) * kk::Affine::scaling(s, s));
    };
    // The hand pulses over a still scene; the board under it changes once; a fade comes.
    std::vector<std::vector<DrawItem>> frames;
    for (int i = 0; i < 4; ++i) frames.push_back({ground, board, turned, hand(30, 1 + 0.1f * i)});
    DrawItem moved = board;
    moved.toScreen = kk::Affine::translation(12, 30);
    for (int i = 0; i < 3; ++i)
        frames.push_back({ground, moved, turned, hand(30, 1.2f - 0.1f * i)});
    for (int i = 0; i < 3; ++i)
        frames.push_back({ground, moved, turned, hand(30, 1), fill(60 * (i + 1))});
    frames.push_back({ground, moved});  // less than what was kept
    frames.push_back({ground, moved, turned, hand(31, 1)});
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(f);
        kept.renderer->drawKeepingStill(frames[f], {100, 100}, &area, bars);
        plain.renderer->draw(frames[f], {100, 100}, &area, bars);
        const std::vector<Uint32> a = kept.pixels(), b = plain.pixels();
        size_t differ = 0;
        for (size_t i = 0; i < a.size(); ++i) differ += (a[i] & 0xffffff) != (b[i] & 0xffffff);
        EXPECT_EQ(differ, 0u);
    }
}

}  // namespace

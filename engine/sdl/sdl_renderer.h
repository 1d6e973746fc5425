// Draws a frame's draw list with an SDL renderer. Private to the SDL backend.
#pragma once

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/sdl/still_layers.h"
#include "engine/viewport.h"

namespace kk::sdl {

struct DecodedPicture;

// Owns the textures it makes for `renderer`, which must outlive it.
class Renderer {
public:
    // With a preloader, pictures decoded ahead are taken from it.
    explicit Renderer(SDL_Renderer* renderer, class PicturePreloader* preloader = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to `bars` and draws the items in order. `screen` is the visible size in
    // points; it is stretched over `area` of the output (the whole output when null).
    void draw(const std::vector<DrawItem>& items, Size screen, const SDL_Rect* area = nullptr,
              SDL_Color bars = {0, 0, 0, 255});
    // As draw, with what stayed as it was since the frame before drawn once into a texture
    // and copied from it while it stays (the same pixels, for the cost of one copy).
    void drawKeepingStill(const std::vector<DrawItem>& items, Size screen, const SDL_Rect* area,
                          SDL_Color bars);
    // The texture of what stayed is not to be trusted (the renderer lost its targets).
    void forgetStill() { m_still.forget(); }
    // Makes textures of the pictures `items` shows on `screen` that have none yet, from
    // what was decoded ahead, until `deadline` (a performance counter; a step that would
    // end after it is left for later, but for the first). A picture not decoded yet is
    // asked for first. True once every one of them can be drawn as it is: a frame is drawn
    // whole or not at all.
    bool prepare(const std::vector<DrawItem>& items, Size screen, Uint64 deadline);
    // Goes on making textures of pictures decoded ahead until `deadline` (between frames);
    // false when none was left to make.
    bool warmUp(Uint64 deadline);

    struct Holding {
        size_t held = 0, heldBytes = 0, released = 0, releasedBytes = 0;
        std::vector<std::string> missing;  // wanted, with no texture yet
    };
    // Keeps the textures of `wanted`, and of the others the most recently drawn within
    // `budgetBytes`; releases the rest (made again when next drawn). What was drawn last
    // is always kept.
    Holding hold(const std::vector<PictureId>& wanted, size_t budgetBytes);
    // Lets every texture go (the pictures' set changed): each is made again when next
    // drawn. Returns how many there were.
    size_t releaseAll();
    // The pictures' set changed under a running screen: the textures made so far are kept
    // and drawn in place of the new set's until letBeforeGo(), so that every frame meanwhile
    // is drawn whole from the set before. Returns how many were kept.
    size_t keepUntilRenewed();
    bool hasBefore() const { return !m_before.empty(); }
    // True when every picture `items` shows on `screen` can be drawn now without making a
    // texture, from the set before or the new one.
    bool drawable(const std::vector<DrawItem>& items, Size screen);
    // The next frame is drawn from the new set alone. Returns how many textures went.
    size_t letBeforeGo();

private:
    // A picture's texture, by its handle: made on first use (or ahead, by warmUp).
    struct Slot {
        SDL_Texture* texture = nullptr;
        bool made = false;    // tried already: a failure is said once and not retried
        bool opaque = false;  // no pixel lets the background through
        size_t bytes = 0;
        unsigned long drawnIn = 0;  // the last draw() that showed it
        // A texture being made in steps (it is not drawn before it is whole): the decoded
        // pixels and the rows copied so far.
        SDL_Surface* pixels = nullptr;
        int rowsDone = 0;
    };
    // Makes the texture at once (drawing needs it now).
    void make(Slot& s, SDL_Surface* surface, bool opaque);
    void begin(Slot& s, const DecodedPicture& decoded);
    void sayProblem(const DecodedPicture& decoded);
    // One step of making the texture (creating it, or copying a band of rows), if it can end
    // before `deadline` or `anyway`; true when a step was taken.
    bool step(Slot& s, Uint64 deadline, bool anyway);
    void drop(Slot& s);
    bool onScreen(const DrawItem& item, Size screen) const;
    Slot& slot(PictureId picture);
    // A file that is there but cannot be decoded gets a plain box of its size (said once by
    // name). Null only when SDL cannot make a texture at all.
    SDL_Texture* texture(PictureId picture, bool& opaque);
    SDL_Texture* placeholder(Size size);
    void drawQuad(SDL_Texture* texture, const DrawItem& item, Size screen, float sx, float sy);
    void drawFrame(const std::vector<DrawItem>& items, Size screen, const SDL_Rect* area,
                   SDL_Color bars, bool keepStill);
    // Draws items [from, to) with the textures found for this frame.
    void drawItems(const std::vector<DrawItem>& items, size_t from, size_t to, Size screen,
                   float sx, float sy);

    SDL_Renderer* m_renderer;
    class PicturePreloader* m_preloader;
    std::vector<Slot> m_slots;   // by PictureId::index()
    std::vector<Slot> m_before;  // the set before, while the new one's are being made
    unsigned long m_draws = 0;
    // The texture each item of the frame being drawn is drawn with (null: none), and
    // whether it is opaque.
    std::vector<SDL_Texture*> m_frameTextures;
    std::vector<char> m_frameOpaque;
    StillLayers m_still;
    // What creating a texture and copying pixels into one have cost here, in counter ticks
    // per byte (the most seen lately): a step is only begun where it ends in time.
    double m_createCost = 0, m_copyCost = 0;
};

// Where a fit puts the game, in whole output pixels (the window and the framed
// screenshots round it the same way).
inline SDL_Rect pixelArea(const Viewport& v) {
    return {static_cast<int>(std::lround(v.left)), static_cast<int>(std::lround(v.top)),
            static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
}

}  // namespace kk::sdl

namespace kk::sdl {

// Draws frames on an SDL surface with the software renderer: no display needed.
class SurfaceRenderer : public OffscreenRenderer {
public:
    SurfaceRenderer() = default;
    ~SurfaceRenderer() override;
    SurfaceRenderer(const SurfaceRenderer&) = delete;
    SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

    // One pixel per point.
    bool writePng(const std::vector<DrawItem>& items, Size screen,
                  const std::string& path) override;
    bool writeFramedPng(const std::vector<DrawItem>& items, Size screen, Size room,
                        const std::string& path) override;

private:
    bool ensureSize(int width, int height);
    void release();

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<Renderer> m_draw;
};

}  // namespace kk::sdl

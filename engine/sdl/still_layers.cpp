#include "engine/sdl/still_layers.h"

#include <algorithm>

namespace kk::sdl {

namespace {
// A still part of one picture gains nothing: the copy costs what drawing it does.
constexpr size_t kFewestStill = 2;

size_t samePrefix(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}
}  // namespace

StillLayers::~StillLayers() {
    if (m_texture)
        SDL_DestroyTexture(m_texture);
}

void StillLayers::forget() {
    m_valid = false;
    m_held.clear();
}

size_t StillLayers::plan(const std::vector<DrawItem>& items,
                         const std::vector<SDL_Texture*>& textures, int width, int height,
                         bool& redraw) {
    redraw = false;
    const size_t stayed = samePrefix(items, m_previous);
    m_previous.assign(items.begin(), items.end());
    if (width != m_width || height != m_height)
        forget();
    // The texture still shows the start of this frame, drawn with the same textures.
    const size_t held = m_held.size();
    if (m_valid && held >= kFewestStill && held < items.size() &&
        std::equal(m_held.begin(), m_held.end(), items.begin()) &&
        std::equal(m_heldTextures.begin(), m_heldTextures.end(), textures.begin()))
        return held;
    // What stayed since the frame before is likely to stay on: drawn once, reused after.
    // A frame that moves everything (a fade, a scene sliding in) is drawn as it is.
    if (stayed < kFewestStill || stayed >= items.size())
        return 0;
    m_held.assign(items.begin(), items.begin() + static_cast<long>(stayed));
    m_heldTextures.assign(textures.begin(), textures.begin() + static_cast<long>(stayed));
    m_width = width;
    m_height = height;
    redraw = true;
    return stayed;
}

bool StillLayers::begin(SDL_Color bars) {
    int w = 0, h = 0;
    if (m_texture && SDL_QueryTexture(m_texture, nullptr, nullptr, &w, &h) == 0 &&
        (w != m_width || h != m_height)) {
        SDL_DestroyTexture(m_texture);
        m_texture = nullptr;
    }
    if (!m_texture) {
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, m_width, m_height);
        if (m_texture)
            SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeNearest);  // copied pixel for pixel
    }
    if (!m_texture || SDL_SetRenderTarget(m_renderer, m_texture) != 0) {
        forget();
        return false;
    }
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(m_renderer);
    return true;
}

void StillLayers::end() {
    SDL_SetRenderTarget(m_renderer, nullptr);
    m_valid = true;
}

void StillLayers::copy() {
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
}

}  // namespace kk::sdl

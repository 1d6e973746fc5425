// The pictures under whatever moves on a screen, drawn once into a texture and reused while
// they stay as they are: a screen where only the hand pulses costs one copy of the still
// picture and the hand, not the whole scene, each frame. Private to the SDL backend.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/draw_list.h"

namespace kk::sdl {

class StillLayers {
public:
    explicit StillLayers(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~StillLayers();
    StillLayers(const StillLayers&) = delete;
    StillLayers& operator=(const StillLayers&) = delete;

    // How many of `items`, from the first, are to come from the texture for an area of
    // `width` x `height` pixels; `textures` are what each item is drawn with now (null for a
    // fill or what is not drawn). Sets `redraw` when the texture must be drawn anew first (by
    // the caller, between begin() and end()). 0: the frame is drawn as it is.
    size_t plan(const std::vector<DrawItem>& items, const std::vector<SDL_Texture*>& textures,
                int width, int height, bool& redraw);
    // Draws into the texture (cleared to `bars`) until end(); false when no texture can be
    // drawn into (the frame is then drawn as it is).
    bool begin(SDL_Color bars);
    void end();
    // Copies the still picture over the current viewport, exactly as it was drawn.
    void copy();
    // The texture's contents are gone (the renderer lost its targets), or not to be used.
    void forget();

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    int m_width = 0, m_height = 0;
    bool m_valid = false;
    std::vector<DrawItem> m_previous;          // the frame before, to see what stayed
    std::vector<DrawItem> m_held;              // what the texture shows
    std::vector<SDL_Texture*> m_heldTextures;  // and with which textures
};

}  // namespace kk::sdl

#include "engine/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/picture_density.h"
#include "engine/resources.h"
#include "engine/sdl/picture_preloader.h"
#include "engine/sdl/placeholder_picture.h"
#include "engine/sdl/png_file.h"

namespace kk::sdl {

namespace {

Uint8 alphaOf(int opacity) {
    return static_cast<Uint8>(opacity > 255 ? 255 : opacity);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, PicturePreloader* preloader)
    : m_renderer(renderer), m_preloader(preloader), m_still(renderer) {}

Renderer::~Renderer() {
    for (Slot& s : m_slots) drop(s);
    for (Slot& s : m_before) drop(s);
}

void Renderer::drop(Slot& s) {
    if (s.texture)
        SDL_DestroyTexture(s.texture);
    if (s.pixels)
        SDL_FreeSurface(s.pixels);
    s.texture = nullptr;
    s.pixels = nullptr;
    s.rowsDone = 0;
    s.made = false;
}

Renderer::Slot& Renderer::slot(PictureId picture) {
    const size_t i = picture.index();
    if (i >= m_slots.size())
        m_slots.resize(std::max(i + 1, PictureCache::instance().count()));
    return m_slots[i];
}

namespace {
SDL_Texture* textureFrom(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    return tex;
}
}  // namespace

namespace {
// Pixels are copied into a texture a band of about this many bytes at a time.
constexpr int kBandBytes = 1 << 20;

SDL_Texture* newTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* tex =
        SDL_CreateTexture(renderer, kPicturePixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    return tex;
}

// A cost seen now; a lower one only slowly replaces a higher one, so one quick step does
// not promise the next.
void learn(double& cost, Uint64 ticks, size_t bytes) {
    if (bytes > 0)
        cost = std::max(static_cast<double>(ticks) / static_cast<double>(bytes), cost * 0.9);
}
}  // namespace

void Renderer::sayProblem(const DecodedPicture& decoded) {
    // Once a run, however often the picture's texture is made again.
    if (!decoded.problem.empty())
        warnOnce("missing picture: %s", decoded.problem.c_str());
}

void Renderer::begin(Slot& s, const DecodedPicture& decoded) {
    sayProblem(decoded);
    s.opaque = decoded.opaque;
    s.bytes = static_cast<size_t>(decoded.surface->w) * decoded.surface->h * 4;
    s.pixels = decoded.surface;
    s.rowsDone = 0;
}

bool Renderer::step(Slot& s, Uint64 deadline, bool anyway) {
    SDL_Surface* px = s.pixels;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (!s.texture) {
        if (!anyway && now + static_cast<Uint64>(m_createCost * s.bytes) > deadline)
            return false;
        s.texture = newTexture(m_renderer, px->w, px->h);
        learn(m_createCost, SDL_GetPerformanceCounter() - now, s.bytes);
        if (!s.texture) {
            // A renderer without this format makes the texture its own way, at once.
            s.pixels = nullptr;
            s.texture = textureFrom(m_renderer, px);
            s.made = s.made || s.texture;
        }
        return true;
    }
    const int rows = std::clamp(kBandBytes / px->pitch, 1, px->h - s.rowsDone);
    const size_t bytes = static_cast<size_t>(rows) * px->pitch;
    if (!anyway && now + static_cast<Uint64>(m_copyCost * bytes) > deadline)
        return false;
    const SDL_Rect band{0, s.rowsDone, px->w, rows};
    SDL_UpdateTexture(s.texture, &band,
                      static_cast<const Uint8*>(px->pixels) + s.rowsDone * px->pitch, px->pitch);
    learn(m_copyCost, SDL_GetPerformanceCounter() - now, bytes);
    s.rowsDone += rows;
    if (s.rowsDone >= px->h) {
        SDL_FreeSurface(px);
        s.pixels = nullptr;
        s.made = true;
    }
    return true;
}

void Renderer::make(Slot& s, SDL_Surface* surface, bool opaque) {
    DecodedPicture decoded;
    decoded.surface = surface;
    decoded.opaque = opaque;
    begin(s, decoded);
    while (s.pixels) step(s, 0, true);
}

SDL_Texture* Renderer::texture(PictureId picture, bool& opaque) {
    // While a new set is being made the set before draws: one frame never mixes the two.
    const size_t i = picture.index();
    if (i < m_before.size() && m_before[i].texture) {
        m_before[i].drawnIn = m_draws;
        opaque = m_before[i].opaque;
        return m_before[i].texture;
    }
    Slot& s = slot(picture);
    s.drawnIn = m_draws;
    // Begun ahead: finished now, since it is drawn.
    while (s.pixels) step(s, 0, true);
    if (!s.made) {
        s.made = true;
        DecodedPicture decoded;
        if (m_preloader)
            decoded = m_preloader->take(picture);
        if (decoded.surface && decoded.density != pictureDensity()) {
            SDL_FreeSurface(decoded.surface);  // read before the set changed
            decoded = {};
        }
        if (!decoded.surface) {
            if (m_preloader)
                log("pictures: %s was not decoded ahead", picture.c_str());
            decoded = decodePictureNamed(picture);
        }
        sayProblem(decoded);
        if (decoded.surface)
            make(s, decoded.surface, decoded.opaque);
        // A file that is there but is not fit to decode gets a box of its size; a missing
        // one stays invisible (both were named when its size was read).
        auto& cache = PictureCache::instance();
        if (!s.texture && (!cache.isMissing(picture) || cache.isUnreadable(picture)))
            s.texture = placeholder(cache.size(picture));
    }
    opaque = s.opaque;
    return s.texture;
}

SDL_Texture* Renderer::placeholder(Size size) {
    SDL_Surface* box = makePlaceholderSurface(static_cast<int>(std::lround(size.width)),
                                              static_cast<int>(std::lround(size.height)));
    return box ? textureFrom(m_renderer, box) : nullptr;
}

bool Renderer::onScreen(const DrawItem& item, Size screen) const {
    const Rect box = item.toScreen.applyToRect(Rect(0, 0, item.size.width, item.size.height));
    return box.intersectsRect(Rect(0, 0, screen.width, screen.height));
}

bool Renderer::prepare(const std::vector<DrawItem>& items, Size screen, Uint64 deadline) {
    if (!m_preloader)
        return true;  // everything is decoded as it is drawn
    bool whole = true, stepped = false;
    std::vector<std::string> late;
    auto& cache = PictureCache::instance();
    for (const DrawItem& item : items) {
        if (item.kind != DrawItem::Kind::Picture || item.opacity <= 0 || !onScreen(item, screen))
            continue;
        Slot& s = slot(item.picture);
        if (s.made)
            continue;
        if (!s.pixels) {
            // What cannot be read is drawn as its box, and said, by the drawing.
            if (cache.isMissing(item.picture))
                continue;
            const PicturePreloader::State state = m_preloader->state(item.picture);
            if (state == PicturePreloader::State::Failed)
                continue;
            if (state != PicturePreloader::State::Ready) {
                // Asked for, or still in the queue behind pictures not on the screen.
                whole = false;
                late.push_back(item.picture);
                continue;
            }
            const DecodedPicture decoded = m_preloader->take(item.picture);
            if (!decoded.surface || decoded.density != pictureDensity()) {
                SDL_FreeSurface(decoded.surface);  // read before the set changed
                late.push_back(item.picture);
                whole = false;
                continue;
            }
            begin(s, decoded);
        }
        while (s.pixels && step(s, deadline, !stepped)) stepped = true;
        whole = whole && !s.pixels;
    }
    if (!late.empty())
        m_preloader->hurry(late);
    return whole;
}

bool Renderer::warmUp(Uint64 deadline) {
    for (Slot& s : m_slots)
        while (s.pixels)
            if (!step(s, deadline, false))
                return true;
    std::string picture;
    DecodedPicture decoded;
    while (m_preloader && SDL_GetPerformanceCounter() < deadline &&
           m_preloader->takeAny(picture, decoded)) {
        Slot& s = slot(PictureId(picture));
        if (s.made || s.pixels || decoded.density != pictureDensity()) {
            SDL_FreeSurface(decoded.surface);
            continue;
        }
        begin(s, decoded);
        while (s.pixels)
            if (!step(s, deadline, false))
                return true;
    }
    return false;
}

size_t Renderer::releaseAll() {
    size_t released = 0;
    for (Slot& s : m_slots) {
        if (s.texture)
            ++released;
        drop(s);
        s = Slot{};
    }
    return released;
}

size_t Renderer::keepUntilRenewed() {
    // A second change before the first was done keeps the oldest whole textures: the new
    // set's half made ones are made again in the newest set.
    m_before.resize(std::max(m_before.size(), m_slots.size()));
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& s = m_slots[i];
        if (s.made && !s.pixels && s.texture && !m_before[i].texture) {
            m_before[i] = s;
        } else {
            drop(s);
        }
        s = Slot{};
    }
    size_t kept = 0;
    for (const Slot& s : m_before) kept += s.texture != nullptr;
    if (kept == 0)
        m_before.clear();
    return kept;
}

bool Renderer::drawable(const std::vector<DrawItem>& items, Size screen) {
    auto& cache = PictureCache::instance();
    for (const DrawItem& item : items) {
        if (item.kind != DrawItem::Kind::Picture || item.opacity <= 0 || !onScreen(item, screen))
            continue;
        const size_t i = item.picture.index();
        if (i < m_before.size() && m_before[i].texture)
            continue;
        const Slot& s = slot(item.picture);
        if (!(s.made && !s.pixels) && !cache.isMissing(item.picture))
            return false;
    }
    return true;
}

size_t Renderer::letBeforeGo() {
    size_t released = 0;
    for (Slot& s : m_before) {
        released += s.texture != nullptr;
        drop(s);
    }
    m_before.clear();
    return released;
}

Renderer::Holding Renderer::hold(const std::vector<PictureId>& wanted, size_t budgetBytes) {
    Holding h;
    std::vector<bool> keep(m_slots.size(), false);
    for (const PictureId& p : wanted) {
        Slot& s = slot(p);
        keep.resize(m_slots.size(), false);
        keep[p.index()] = true;
        if (!s.made && !s.pixels)
            h.missing.push_back(p.name());
    }
    // The others, most recently drawn first, while the budget lasts.
    std::vector<size_t> others;
    for (size_t i = 0; i < m_slots.size(); ++i)
        if ((m_slots[i].texture || m_slots[i].pixels) && !keep[i])
            others.push_back(i);
    std::sort(others.begin(), others.end(),
              [this](size_t a, size_t b) { return m_slots[a].drawnIn > m_slots[b].drawnIn; });
    size_t cached = 0;
    for (size_t i : others) {
        Slot& s = m_slots[i];
        if ((m_draws > 0 && s.drawnIn == m_draws) || cached + s.bytes <= budgetBytes) {
            cached += s.bytes;
            keep[i] = true;
            continue;
        }
        drop(s);
        ++h.released;
        h.releasedBytes += s.bytes;
    }
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].texture) {
            ++h.held;
            h.heldBytes += m_slots[i].bytes;
        }
    return h;
}

void Renderer::drawQuad(SDL_Texture* tex, const DrawItem& item, Size screen, float sx, float sy) {
    const float w = item.size.width;
    const float h = item.size.height;
    // In window pixels (y down): u runs along the picture's rows, v down its columns.
    const Affine& m = item.toScreen;
    const SDL_FPoint u{m.a * sx, -m.b * sy};
    const SDL_FPoint v{-m.c * sx, m.d * sy};
    const float uu = std::hypot(u.x, u.y), vv = std::hypot(v.x, v.y);
    // Most pictures are only moved and scaled: the copy path draws them exactly, where
    // SDL's software triangles lose precision on big pictures (a background shows seams).
    if (uu > 0 && vv > 0 && m.b == 0 && m.c == 0) {
        const SDL_FPoint topLeft{m.tx * sx + (-v.x) * h, (screen.height - m.ty) * sy + (-v.y) * h};
        const float cx = topLeft.x + (u.x * w + v.x * h) / 2;
        const float cy = topLeft.y + (u.y * w + v.y * h) / 2;
        const float dw = uu * w, dh = vv * h;
        const SDL_FRect dst{cx - dw / 2, cy - dh / 2, dw, dh};
        const double angle = std::atan2(u.y, u.x) * 180.0 / M_PI;
        const bool mirrored = u.x * v.y - u.y * v.x < 0;
        SDL_SetTextureAlphaMod(tex, alphaOf(item.opacity));
        SDL_RenderCopyExF(m_renderer, tex, nullptr, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        SDL_SetTextureAlphaMod(tex, 255);
        return;
    }
    // Content corners (y up) and where they sit in the texture (y down): the content's
    // origin is the picture's bottom-left corner.
    const Vec2 content[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Uint8 alpha = alphaOf(item.opacity);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = item.toScreen.apply(content[i]);
        vertices[i].position = {p.x * sx, (screen.height - p.y) * sy};
        vertices[i].color = {255, 255, 255, alpha};
        vertices[i].tex_coord = uv[i];
    }
    // One triangle per call: handed a whole quad that lands axis-aligned, SDL's software
    // renderer takes a shortcut that drops a quarter turn of the picture.
    static const int kFirst[3] = {0, 1, 2};
    static const int kSecond[3] = {0, 2, 3};
    SDL_RenderGeometry(m_renderer, tex, vertices, 4, kFirst, 3);
    SDL_RenderGeometry(m_renderer, tex, vertices, 4, kSecond, 3);
}

void Renderer::draw(const std::vector<DrawItem>& items, Size screen, const SDL_Rect* area,
                    SDL_Color bars) {
    drawFrame(items, screen, area, bars, false);
}

void Renderer::drawKeepingStill(const std::vector<DrawItem>& items, Size screen,
                                const SDL_Rect* area, SDL_Color bars) {
    drawFrame(items, screen, area, bars, true);
}

void Renderer::drawFrame(const std::vector<DrawItem>& items, Size screen, const SDL_Rect* area,
                         SDL_Color bars, bool keepStill) {
    ++m_draws;
    SDL_RenderSetViewport(m_renderer, nullptr);
    if (screen.width <= 0 || screen.height <= 0) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, bars.r, bars.g, bars.b, 255);
        SDL_RenderClear(m_renderer);
        return;
    }
    // Each picture's texture first (made now where it has none): the still part of the
    // frame is known by the textures it is drawn with too.
    m_frameTextures.assign(items.size(), nullptr);
    m_frameOpaque.assign(items.size(), 0);
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // A picture wholly off the screen (a panel parked aside) costs nothing, not even its
        // texture.
        if (item.kind != DrawItem::Kind::Picture || item.opacity <= 0 || !onScreen(item, screen))
            continue;
        bool opaque = false;
        m_frameTextures[i] = texture(item.picture, opaque);
        m_frameOpaque[i] = opaque;
    }

    int pixelsW = 0, pixelsH = 0;
    SDL_GetRendererOutputSize(m_renderer, &pixelsW, &pixelsH);
    if (area) {
        pixelsW = area->w;
        pixelsH = area->h;
    }
    const float sx = pixelsW / screen.width;
    const float sy = pixelsH / screen.height;

    size_t still = 0;
    if (keepStill) {
        bool redraw = false;
        still = m_still.plan(items, m_frameTextures, pixelsW, pixelsH, redraw);
        if (redraw) {
            if (m_still.begin(bars)) {
                drawItems(items, 0, still, screen, sx, sy);
                m_still.end();
            } else {
                still = 0;
            }
        }
        // Kept as drawn, though this frame does not draw them one by one.
        for (size_t i = 0; i < still; ++i)
            if (items[i].kind == DrawItem::Kind::Picture)
                slot(items[i].picture).drawnIn = m_draws;
    }

    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(m_renderer);
    // Drawing (the fade's fill too) stays inside the game's area; the bars stay clear.
    if (area)
        SDL_RenderSetViewport(m_renderer, area);
    if (still > 0)
        m_still.copy();
    drawItems(items, still, items.size(), screen, sx, sy);
}

void Renderer::drawItems(const std::vector<DrawItem>& items, size_t from, size_t to, Size screen,
                         float sx, float sy) {
    for (size_t i = from; i < to; ++i) {
        const DrawItem& item = items[i];
        if (item.opacity <= 0)
            continue;
        switch (item.kind) {
            case DrawItem::Kind::Fill:
                SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(m_renderer, item.r, item.g, item.b, alphaOf(item.opacity));
                SDL_RenderFillRect(m_renderer, nullptr);
                break;
            case DrawItem::Kind::Picture:
                if (SDL_Texture* tex = m_frameTextures[i]) {
                    // Opaque pictures shown fully are copied without blending: a whole
                    // background costs a third of a blended one.
                    const bool plain = item.opacity >= 255 && m_frameOpaque[i];
                    SDL_SetTextureBlendMode(tex, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    drawQuad(tex, item, screen, sx, sy);
                }
                break;
        }
    }
}

}  // namespace kk::sdl

namespace kk::sdl {

SurfaceRenderer::~SurfaceRenderer() {
    release();
}

void SurfaceRenderer::release() {
    // Textures belong to the renderer, so they go first.
    m_draw.reset();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
    m_renderer = nullptr;
    m_surface = nullptr;
}

bool SurfaceRenderer::ensureSize(int width, int height) {
    if (m_surface && m_surface->w == width && m_surface->h == height)
        return true;
    release();
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface)
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        log("Cannot draw offscreen at %dx%d: %s", width, height, SDL_GetError());
        release();
        return false;
    }
    m_draw = std::make_unique<Renderer>(m_renderer);
    return true;
}

bool SurfaceRenderer::writePng(const std::vector<DrawItem>& items, Size screen,
                               const std::string& path) {
    return writeFramedPng(items, screen, {}, path);
}

bool SurfaceRenderer::writeFramedPng(const std::vector<DrawItem>& items, Size screen, Size room,
                                     const std::string& path) {
    const bool framed = room.width > 0 && room.height > 0;
    const Size picture = framed ? room : screen;
    const int width = static_cast<int>(std::ceil(picture.width));
    const int height = static_cast<int>(std::ceil(picture.height));
    if (width <= 0 || height <= 0 || !ensureSize(width, height))
        return false;
    if (framed) {
        const SDL_Rect area = pixelArea(Viewport::fit(screen, picture));
        m_draw->draw(items, screen, &area, {kLetterbox.r, kLetterbox.g, kLetterbox.b, 255});
    } else {
        m_draw->draw(items, screen);
    }
    SDL_RenderFlush(m_renderer);
    const std::string problem = savePng(m_surface, path);
    if (!problem.empty())
        warn("%s", problem.c_str());
    return problem.empty();
}

}  // namespace kk::sdl

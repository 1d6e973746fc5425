/*
 * Turns recorded draw lists into ready SDL copy calls and replays them. After open has made the
 * window and renderer, prepare loads each picture and does the matrix work ahead, so drawFrame
 * only walks a finished list. Textures are kept by picture name across prepare calls until
 * forgetPictures or the destructor, and the prepared frames only borrow them.
 */
#include "bench/bare_sdl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/picture_density.h"
#include "engine/resources.h"

namespace bench {

namespace {
struct Copy {
    SDL_Texture* texture = nullptr;  // null: a fill over the whole screen
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Uint8 alpha = 255, r = 0, g = 0, b = 0;
};
}  // namespace

void finishDrawing() {
    // Looked up each time: the GL library may be another one after SDL starts again.
    using Finish = void (*)();
    if (!SDL_GL_GetCurrentContext())
        return;
    if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish")))
        finish();
}

struct BareSdl::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::map<std::string, SDL_Texture*> textures;
    std::vector<std::vector<Copy>> frames;
    SDL_Texture* still = nullptr;  // drawn under every frame, when prepared over one
    Uint64 nextTick = 0;

    void draw(const std::vector<Copy>& copies) {
        for (const Copy& c : copies) {
            if (!c.texture) {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.alpha);
                SDL_RenderFillRect(renderer, nullptr);
                continue;
            }
            SDL_SetTextureAlphaMod(c.texture, c.alpha);
            // The null source takes the whole picture, and the null centre turns it around the
            // middle of dst, as prepare assumes.
            SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.dst, c.angle, nullptr, c.flip);
        }
    }
};

std::unique_ptr<BareSdl> BareSdl::open(bool software, int density) {
    // A virtual display now and then refuses a connection right after another closed.
    int attempt = 0;
    while (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The twentieth failure gives up, after 19 waits that make 1.9 s.
        if (++attempt == 20) {
            std::fprintf(stderr, "bare SDL: %s\n", SDL_GetError());
            return nullptr;
        }
        SDL_Delay(100);
    }
    std::unique_ptr<BareSdl> b(new BareSdl);
    b->m = std::make_unique<Impl>();
    b->m->window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    1024 * density, 768 * density, SDL_WINDOW_SHOWN);
    if (b->m->window)
        b->m->renderer =
            SDL_CreateRenderer(b->m->window, -1,
                               software ? SDL_RENDERER_SOFTWARE
                                        : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The same copy calls, stretched by SDL onto the denser window.
    if (b->m->renderer && density > 1)
        SDL_RenderSetLogicalSize(b->m->renderer, 1024, 768);
    if (!b->m->renderer) {
        std::fprintf(stderr, "bare SDL: %s\n", SDL_GetError());
        // Dropping b here runs the destructor, which closes the window and SDL.
        return nullptr;
    }
    return b;
}

BareSdl::~BareSdl() {
    if (!m)
        return;
    if (m->still)
        SDL_DestroyTexture(m->still);
    for (auto& t : m->textures)
        if (t.second)
            SDL_DestroyTexture(t.second);
    if (m->renderer)
        SDL_DestroyRenderer(m->renderer);
    if (m->window)
        SDL_DestroyWindow(m->window);
    SDL_Quit();
}

void BareSdl::prepare(const std::vector<std::vector<kk::DrawItem>>& lists) {
    m->frames.clear();
    for (const auto& items : lists) {
        std::vector<Copy> frame;
        for (const kk::DrawItem& item : items) {
            Copy c;
            c.alpha = static_cast<Uint8>(item.opacity > 255 ? 255 : item.opacity);
            if (item.kind == kk::DrawItem::Kind::Fill) {
                c.r = item.r, c.g = item.g, c.b = item.b;
                frame.push_back(c);
                continue;
            }
            const std::string& name = item.picture;
            auto found = m->textures.find(name);
            // A picture that fails to load is stored as null too: its items are skipped and it is
            // not tried again until forgetPictures.
            if (found == m->textures.end())
                found = m->textures
                            .emplace(name, IMG_LoadTexture(m->renderer,
                                                           kk::picturePixelsPath(name).c_str()))
                            .first;
            c.texture = found->second;
            if (!c.texture)
                continue;
            SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);  // as the game's pictures
            // The picture's box on the 1024x768 screen (y down), its turn and mirroring.
            const kk::Affine& t = item.toScreen;
            const float w = item.size.width, h = item.size.height;
            const kk::Vec2 centre = t.apply({w / 2, h / 2});
            // The lengths of the transformed axes give the drawn size without the turn, which SDL
            // applies by itself.
            const float uw = std::hypot(t.a, t.b) * w, vh = std::hypot(t.c, t.d) * h;
            // The unturned box around the centre, with y now downwards: a centre at y 100 and a
            // height of 40 put the top at 768 - 100 - 20 = 648.
            c.dst = {centre.x - uw / 2, 768 - centre.y - vh / 2, uw, vh};
            // SDL turns clockwise, so b changes sign: a = 0, b = 1 gives -90 degrees, a quarter
            // turn anticlockwise.
            c.angle = std::atan2(-t.b, t.a) * 180.0 / M_PI;
            // A negative determinant means mirrored. The angle already follows the x axis, so the
            // flip goes on y: a = -1, d = 1 becomes a half turn and a vertical flip, together a
            // left-right mirror.
            if (t.a * t.d - t.b * t.c < 0)
                c.flip = SDL_FLIP_VERTICAL;
            frame.push_back(c);
        }
        m->frames.push_back(std::move(frame));
    }
}

void BareSdl::forgetPictures() {
    // The copies point at the textures destroyed below, so they go first.
    m->frames.clear();
    for (auto& t : m->textures)
        if (t.second)
            SDL_DestroyTexture(t.second);
    m->textures.clear();
}

size_t BareSdl::lists() const {
    return m->frames.size();
}

void BareSdl::drawFrame(size_t i) {
    SDL_SetRenderDrawColor(m->renderer, 0, 0, 0, 255);
    SDL_RenderClear(m->renderer);
    if (m->still)
        SDL_RenderCopy(m->renderer, m->still, nullptr, nullptr);
    // The index wraps, so a caller can count on past the last list.
    if (!m->frames.empty())
        m->draw(m->frames[i % m->frames.size()]);
    SDL_RenderPresent(m->renderer);
    finishDrawing();
}

void BareSdl::prepareOver(const std::vector<kk::DrawItem>& still,
                          const std::vector<std::vector<kk::DrawItem>>& moving) {
    // Makes `still` the only frame, to be drawn once below; the last prepare replaces it with the
    // moving lists.
    prepare({still});
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m->renderer, &w, &h);
    if (!m->still)
        m->still = SDL_CreateTexture(m->renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_TARGET, w, h);
    if (m->still && SDL_SetRenderTarget(m->renderer, m->still) == 0) {
        SDL_SetRenderDrawColor(m->renderer, 0, 0, 0, 255);
        SDL_RenderClear(m->renderer);
        m->draw(m->frames.front());
        SDL_SetRenderTarget(m->renderer, nullptr);
        SDL_SetTextureBlendMode(m->still, SDL_BLENDMODE_NONE);
    }
    prepare(moving);
}

void BareSdl::waitForEvents(double seconds) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    // An event ends a wait early, so the loop waits again for the time left; the events are
    // discarded.
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
        SDL_Event e;
        SDL_WaitEventTimeout(&e, static_cast<int>(end - now));
    }
}

void BareSdl::pace(double hz) {
    const Uint64 f = SDL_GetPerformanceFrequency();
    const auto step = static_cast<Uint64>(f / hz);
    Uint64 now = SDL_GetPerformanceCounter();
    // More than a whole step late, the ticks start again from now instead of catching up with a
    // run of unslept frames.
    if (m->nextTick == 0 || now > m->nextTick + step)
        m->nextTick = now;
    // Counted from the last tick, not from the wake-up, so rounding the delay down to whole
    // milliseconds does not add up: at 60 Hz a wait of 16.67 ms sleeps 16, and the next one is
    // longer by the rest.
    m->nextTick += step;
    if (now < m->nextTick)
        SDL_Delay(static_cast<Uint32>((m->nextTick - now) * 1000 / f));
}

}  // namespace bench

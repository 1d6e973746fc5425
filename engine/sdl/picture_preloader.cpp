#include "engine/sdl/picture_preloader.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/picture_density.h"
#include "engine/resources.h"

namespace kk::sdl {

DecodedPicture decodePicture(const std::string& path) {
    DecodedPicture d;
    if (path.empty())
        return d;
    d.surface = IMG_Load(path.c_str());
    if (!d.surface)
        return d;
    if (!SDL_ISPIXELFORMAT_ALPHA(d.surface->format->format)) {
        d.opaque = true;
        return d;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(d.surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return d;
    bool opaque = true;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    d.opaque = opaque;
    return d;
}

DecodedPicture decodePictureNamed(const std::string& picture) {
    const int density = pictureDensity();
    DecodedPicture d = decodePicture(picturePixelsPath(picture));
    d.density = density;
    return d;
}

PicturePreloader::PicturePreloader(std::vector<std::string> pictures)
    : m_worker([this] {
          run();
          // SDL keeps an error message per thread and frees it only for threads it made.
          SDL_TLSCleanup();
      }) {
    want(pictures);
}

PicturePreloader::~PicturePreloader() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_asked.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    for (auto& [name, decoded] : m_ready) SDL_FreeSurface(decoded.surface);
}

void PicturePreloader::want(const std::vector<std::string>& pictures) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.assign(pictures.begin(), pictures.end());
    m_wanted.clear();
    for (const std::string& p : pictures) m_wanted[p] = true;
    for (auto it = m_ready.begin(); it != m_ready.end();) {
        if (m_wanted.count(it->first)) {
            ++it;
            continue;
        }
        SDL_FreeSurface(it->second.surface);
        it = m_ready.erase(it);
    }
    m_asked.notify_all();
}

void PicturePreloader::run() {
    for (;;) {
        std::string picture;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_asked.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            picture = std::move(m_queue.front());
            m_queue.pop_front();
            // Taken already (drawn, decoded on the spot) or decoded: nothing to do.
            if (!m_wanted.count(picture) || m_ready.count(picture))
                continue;
        }
        const DecodedPicture decoded = decodePictureNamed(picture);
        if (!decoded.surface)
            continue;  // the drawing thread says what is wrong when it needs it
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_wanted.count(picture) || m_ready.count(picture))
            SDL_FreeSurface(decoded.surface);
        else
            m_ready[picture] = decoded;
    }
}

DecodedPicture PicturePreloader::take(const std::string& picture) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wanted.erase(picture);
    auto found = m_ready.find(picture);
    if (found == m_ready.end())
        return {};
    const DecodedPicture d = found->second;
    m_ready.erase(found);
    return d;
}

bool PicturePreloader::takeAny(std::string& picture, DecodedPicture& decoded) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ready.empty())
        return false;
    auto first = m_ready.begin();
    picture = first->first;
    decoded = first->second;
    m_wanted.erase(picture);
    m_ready.erase(first);
    return true;
}

std::vector<std::string> PicturePreloader::allPictures() {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::uintmax_t, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator it(resourceDir(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".png")
            continue;
        std::error_code sizeError;
        found.emplace_back(fs::file_size(p, sizeError), p.filename().string());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> names;
    for (auto& f : found) names.push_back(std::move(f.second));
    return names;
}

}  // namespace kk::sdl

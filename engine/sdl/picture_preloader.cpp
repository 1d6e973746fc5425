/*
 * Decodes PNG files into surfaces on worker threads and hands them to whoever takes them. A name
 * waits in m_queue, moves to m_decoding while a worker has it, and ends in m_ready or m_failed;
 * these moves happen under m_mutex, the decoding itself outside it. m_wanted decides whether a
 * finished surface is kept or freed, so dropping a name from it cancels work that cannot be
 * interrupted. A surface in m_ready belongs to the preloader until take() or takeAny() passes it
 * on.
 */
#include "engine/sdl/picture_preloader.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/picture_density.h"
#include "engine/picture_header.h"
#include "engine/resources.h"
#include "engine/sdl/png_file.h"

namespace kk::sdl {

// The checks run from cheap to costly: header, size limits, chunks, and only then the decoder.
// Each failure returns a null surface with `problem` set; a picture exactly at the limits passes.
DecodedPicture decodePictureData(const unsigned char* data, size_t size, int maxWidth,
                                 int maxHeight) {
    DecodedPicture d;
    const PictureHeader header = readPictureHeader(data, size);
    if (!header.sized()) {
        d.problem = size == 0 ? "is empty, not a PNG picture" : notAPngPicture(header);
        return d;
    }
    if (header.width > maxWidth || header.height > maxHeight) {
        d.problem = "is " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                    ", larger than it may be";
        return d;
    }
    const std::string cut = pngChunksProblem(data, size);
    if (!cut.empty()) {
        d.problem = cut;
        return d;
    }
    // Decoded as what it is, whatever its name says.
    SDL_Surface* loaded = loadPng(data, size);
    if (!loaded) {
        d.problem = std::string("cannot be decoded (") + IMG_GetError() + ")";
        return d;
    }
    // Asked before converting: the target format has an alpha channel whatever the source had, and
    // the source surface is freed below.
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format);
    if (loaded->format->format == kPicturePixelFormat) {
        d.surface = loaded;
    } else {
        d.surface = SDL_ConvertSurfaceFormat(loaded, kPicturePixelFormat, 0);
        // The conversion made a surface of its own or failed; either way the source is finished
        // with.
        SDL_FreeSurface(loaded);
        if (!d.surface) {
            d.problem = std::string("cannot be converted (") + SDL_GetError() + ")";
            return d;
        }
    }
    // Opaque until a pixel proves otherwise; the first one whose alpha is not full ends both
    // loops.
    d.opaque = true;
    if (!alpha)
        return d;
    SDL_LockSurface(d.surface);
    const Uint32 alphaMask = d.surface->format->Amask;
    for (int y = 0; y < d.surface->h && d.opaque; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(d.surface->pixels) + y * d.surface->pitch);
        for (int x = 0; x < d.surface->w; ++x)
            if ((row[x] & alphaMask) != alphaMask) {
                d.opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(d.surface);
    return d;
}

DecodedPicture decodePicture(const std::string& path, int maxWidth, int maxHeight) {
    DecodedPicture d;
    // The file is read once and checked as read: what is decoded is what was checked.
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes;
    if (in) {
        in.seekg(0, std::ios::end);
        // This is -1 when the stream has failed; nothing is then read and the check below reports
        // it. An empty file gives 0 with the stream still good, and is reported as empty instead.
        const std::streamoff size = in.tellg();
        in.seekg(0);
        // A compressed picture is smaller than its pixels; a file far larger than the
        // pixels it may have (a megabyte left for what else it holds) is not one of ours.
        const std::streamoff most =
            static_cast<std::streamoff>(maxWidth) * maxHeight * 8 + (std::streamoff{1} << 20);
        if (size > most) {
            d.problem = "is " + std::to_string(size) + " bytes, more than a picture of it may be";
            return d;
        }
        if (size > 0) {
            bytes.resize(static_cast<size_t>(size));
            in.read(reinterpret_cast<char*>(bytes.data()), size);
            // After a short read only the bytes that arrived are kept, and they are still checked
            // although the stream now reports failure.
            bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
        }
    }
    if (!in && bytes.empty()) {
        d.problem = "cannot be read";
        return d;
    }
    return decodePictureData(bytes.data(), bytes.size(), maxWidth, maxHeight);
}

// `problem` may be set beside a good surface: it then carries the note from choosePicturePixels
// about what was read instead.
DecodedPicture decodePictureNamed(const std::string& picture) {
    // Read before the pixels are chosen: if the density changes in between, the result carries the
    // old value and want() throws it away rather than keeping it as current.
    const int density = pictureDensity();
    const PicturePixels pixels = choosePicturePixels(picture);
    DecodedPicture d;
    if (!pixels.path.empty())
        d = decodePicture(pixels.path, pixels.width, pixels.height);
    if (!pixels.path.empty() && !d.surface)
        d.problem =
            picture + " " + d.problem + " (" + pixels.path + "); it is drawn as a plain box";
    else
        d.problem = pixels.problem;
    d.density = density;
    return d;
}

// The threads start first and sleep on the empty queue until want() fills it. There is at least
// one, even when `workers` is 0 or less.
PicturePreloader::PicturePreloader(std::vector<std::string> pictures, int workers) {
    for (int i = 0; i < std::max(1, workers); ++i)
        m_workers.emplace_back([this] {
            // Reading ahead gives way to the frame being drawn (a software renderer draws
            // on threads of its own).
            SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
            run();
            // SDL keeps an error message per thread and frees it only for threads it made.
            SDL_TLSCleanup();
        });
    want(pictures);
}

PicturePreloader::~PicturePreloader() {
    {
        // Set under the lock, or a worker that has just found nothing to do could miss the wake-up
        // and sleep through the join.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_asked.notify_all();
    // Joined before m_ready is emptied, since a worker in the middle of a picture finishes it and
    // may still store it there.
    for (std::thread& worker : m_workers) worker.join();
    for (auto& [name, decoded] : m_ready) SDL_FreeSurface(decoded.surface);
}

// 2 cores give 1 worker, 4 give 3, and 8 give 4, the most. A count of 0, meaning unknown, gives 1.
int PicturePreloader::defaultWorkers() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 2 ? 1 : static_cast<int>(std::min(cores - 1, 4u));
}

void PicturePreloader::want(const std::vector<std::string>& pictures) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Names already decoded or on a worker are queued as well; run() skips them when their turn
    // comes. A picture being decoded that is no longer listed is freed by its worker at the end.
    m_queue.assign(pictures.begin(), pictures.end());
    m_wanted = std::set<std::string>(pictures.begin(), pictures.end());
    // What was read from another set (before the screen's density changed) is read again.
    const int density = pictureDensity();
    for (auto it = m_ready.begin(); it != m_ready.end();) {
        if (m_wanted.count(it->first) && it->second.density == density) {
            ++it;
            continue;
        }
        SDL_FreeSurface(it->second.surface);
        it = m_ready.erase(it);
    }
    m_asked.notify_all();
}

void PicturePreloader::hurry(const std::vector<std::string>& pictures) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Walked backwards because each name goes to the front: for A, B, first B and then A is
    // pushed, leaving A, B ahead of the rest.
    for (auto p = pictures.rbegin(); p != pictures.rend(); ++p) {
        if (m_ready.count(*p) || m_decoding.count(*p) || m_failed.count(*p))
            continue;
        m_wanted.insert(*p);
        // Removed from its old place first, so that it is not queued twice.
        m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), *p), m_queue.end());
        m_queue.push_front(*p);
    }
    m_asked.notify_all();
}

// The order of the tests matters: a name stays in m_failed even if a later try succeeds, so
// m_ready is asked first.
PicturePreloader::State PicturePreloader::state(const std::string& picture) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ready.count(picture))
        return State::Ready;
    if (m_decoding.count(picture))
        return State::Coming;
    if (m_failed.count(picture))
        return State::Failed;
    // Both are needed, as take() removes a name from m_wanted but leaves it in the queue, where it
    // will only be skipped.
    if (m_wanted.count(picture) &&
        std::find(m_queue.begin(), m_queue.end(), picture) != m_queue.end())
        return State::Coming;
    return State::Unasked;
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
            // Taken already (drawn, decoded on the spot), decoded or on another worker.
            if (!m_wanted.count(picture) || m_ready.count(picture) || m_decoding.count(picture))
                continue;
            // Claimed under the same lock as the checks, so two workers never decode one picture
            // at once, and its place in m_ready is still free when the result is stored.
            m_decoding.insert(picture);
        }
        // Done without the lock, so the other calls need not wait for a decoding, except a take()
        // of this very picture.
        const DecodedPicture decoded = decodePictureNamed(picture);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Leaves m_decoding and is filed under one lock: a take() that wakes finds the outcome
            // already settled.
            m_decoding.erase(picture);
            if (!decoded.surface)
                m_failed.insert(picture);
            else if (!m_wanted.count(picture))
                SDL_FreeSurface(decoded.surface);
            else
                m_ready[picture] = decoded;
        }
        // Wakes every waiter, since each may be waiting for a different picture.
        m_finished.notify_all();
    }
}

DecodedPicture PicturePreloader::take(const std::string& picture) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Half decoded already: sooner done than begun again.
    m_finished.wait(lock, [&] { return !m_decoding.count(picture); });
    // Only after the wait: dropped earlier, the name would look unwanted and the worker would free
    // the surface being waited for. Dropping it also makes run() skip a queued copy, as the caller
    // now decodes the picture itself.
    m_wanted.erase(picture);
    auto found = m_ready.find(picture);
    if (found == m_ready.end())
        return {};
    const DecodedPicture d = found->second;
    m_ready.erase(found);
    return d;
}

// Does not wait for decodings. It hands over the first in name order, as m_ready is a map, not in
// the order asked for.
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
    // Looks at the folder itself, not at folders inside it. An error ends the loop with what was
    // found so far, so a folder that cannot be opened gives an empty list.
    for (fs::directory_iterator it(resourceDir(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".png")
            continue;
        std::error_code sizeError;
        found.emplace_back(fs::file_size(p, sizeError), p.filename().string());
    }
    // Largest file first; equal sizes go by name, because the order a folder is listed in is not
    // fixed.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> names;
    for (auto& f : found) names.push_back(std::move(f.second));
    return names;
}

}  // namespace kk::sdl

/*
 * Turns resource names into paths under one folder and answers how large each picture is, from its
 * file's header. Each name gets one entry that handles point to; a lookup goes through reread()
 * when the entry's generation is not the cache's, so clear() makes old answers stale without
 * touching handles. Only the expected sizes are behind a lock, as the loader's threads ask for
 * them; interning and size lookups have none.
 */
#include "engine/resources.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/log.h"
#include "engine/picture_density.h"
#include "engine/picture_header.h"

namespace kk {

namespace {
// A static inside the function is made on first use, so the order in which other files' globals
// start does not matter.
std::string& dirRef() {
    static std::string dir;  // found at start-up (see the program's resource search)
    return dir;
}
}  // namespace

void setResourceDir(const std::string& dir) {
    dirRef() = dir;
}
const std::string& resourceDir() {
    return dirRef();
}
// An empty result means the name was refused. Two dots in a row are enough for that, so "a..b.png"
// is refused like "../b.png".
std::string resourcePath(const std::string& file) {
    // Names come from the game's own tables; refuse anything that could leave the folder.
    if (file.empty() || file[0] == '/' || file.find("..") != std::string::npos)
        return "";
    return dirRef() + "/" + file;
}

void PictureCache::expectSize(const std::string& picture, Size size) {
    std::lock_guard<std::mutex> lock(m_expectedMutex);
    m_expected[picture] = size;
}

bool PictureCache::expectedSize(const std::string& picture, Size& size) const {
    std::lock_guard<std::mutex> lock(m_expectedMutex);
    const auto found = m_expected.find(picture);
    if (found == m_expected.end())
        return false;
    size = found->second;
    return true;
}

// An expected 100.3 x 40 allows 201 x 80: doubled, rounded up, then capped.
Size PictureCache::largest(const std::string& picture) const {
    constexpr float kMost = kLargestPictureSide;
    Size expected;
    if (!expectedSize(picture, expected))
        return {kMost, kMost};
    return {std::min(kMost, std::ceil(expected.width * 2)),
            std::min(kMost, std::ceil(expected.height * 2))};
}

PictureCache& PictureCache::instance() {
    static PictureCache c;
    return c;
}

PictureId PictureCache::intern(const std::string& name) {
    PictureId id;
    if (name.empty())
        return id;
    auto found = m_byName.find(name);
    if (found != m_byName.end()) {
        id.m_entry = found->second;
        return id;
    }
    // Growing a deque at its end leaves its elements where they are, so the pointers in m_byName
    // and in handles hold.
    PictureEntry& e = m_entries.emplace_back();
    e.name = name;
    // Taken after the entry was added, so the first gets 1 and 0 stays the empty name's.
    e.index = m_entries.size();
    m_byName.emplace(name, &e);
    id.m_entry = &e;
    return id;
}

const PictureEntry& PictureCache::reread(PictureEntry& e) {
    // Marked as read before the outcome is known: a failure is remembered too, and warned of once
    // per generation.
    e.readIn = m_generation;
    e.missing = false;
    e.unreadable = false;
    const std::string path = resourcePath(e.name);
    const PictureFile file = readPictureFile(path);
    const Size most = largest(e.name);
    const PictureHeader& h = file.header;
    if (file.ok() && h.width <= most.width && h.height <= most.height) {
        e.size = Size(static_cast<float>(h.width), static_cast<float>(h.height));
        return e;
    }
    e.missing = true;
    // A file that is there but broken or too large is both missing and unreadable; an absent one
    // is only missing.
    e.unreadable = file.there;
    if (!expectedSize(e.name, e.size))
        e.size = Size(kPlaceholderSize, kPlaceholderSize);
    if (!file.there) {
        warn("missing picture: %s is not in %s; it stays invisible", e.name.c_str(),
             resourceDir().c_str());
        return e;
    }
    // Nothing of a picture too large is decoded: its header alone could ask for gigabytes.
    char larger[96];
    std::snprintf(larger, sizeof larger, "is %d x %d, larger than the %.0f x %.0f it may be",
                  h.width, h.height, most.width, most.height);
    const std::string drawn =
        choosePicturePixels(e.name).path.empty()
            ? "it is drawn as a plain box"
            : "its " + std::to_string(pictureDensity()) + "x picture is drawn instead";
    warn("missing picture: %s %s (%s); %s", e.name.c_str(),
         file.ok() ? larger : file.problem.c_str(), path.c_str(), drawn.c_str());
    return e;
}

std::ostream& operator<<(std::ostream& out, const PictureId& id) {
    return out << id.name();
}

}  // namespace kk

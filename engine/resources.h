// Where pictures and sounds are found, and the sizes of pictures.
#pragma once

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"

namespace kk {

void setResourceDir(const std::string& dir);
const std::string& resourceDir();
std::string resourcePath(const std::string& file);

// Size of a picture's box when it is missing or unreadable and no size is expected for it.
constexpr float kPlaceholderSize = 64;

struct PictureEntry;

// A picture's name, kept once for the whole run: sprites and draw lists hold this handle,
// so a frame neither copies names nor looks them up. It converts to and from the name.
class PictureId {
public:
    PictureId() = default;               // the empty name
    PictureId(const std::string& name);  // NOLINT: made from names freely
    PictureId(const char* name);         // NOLINT
    const std::string& name() const;
    operator const std::string&() const { return name(); }  // NOLINT
    const char* c_str() const { return name().c_str(); }
    bool empty() const { return m_entry == nullptr; }
    // Small and dense (the empty name is 0), for tables kept per picture.
    size_t index() const;
    bool operator==(const PictureId& o) const { return m_entry == o.m_entry; }
    bool operator!=(const PictureId& o) const { return m_entry != o.m_entry; }

private:
    friend class PictureCache;
    const PictureEntry* m_entry = nullptr;
};
inline bool operator==(const PictureId& a, const std::string& b) {
    return a.name() == b;
}
inline bool operator==(const std::string& a, const PictureId& b) {
    return a == b.name();
}
inline bool operator==(const PictureId& a, const char* b) {
    return a.name() == b;
}
inline bool operator==(const char* a, const PictureId& b) {
    return b.name() == a;
}
inline bool operator!=(const PictureId& a, const std::string& b) {
    return !(a == b);
}
inline bool operator!=(const PictureId& a, const char* b) {
    return !(a == b);
}
std::ostream& operator<<(std::ostream& out, const PictureId& id);

struct PictureEntry {
    std::string name;
    size_t index = 0;
    Size size;
    bool missing = false;
    bool unreadable = false;  // missing, though a file of that name is there
    unsigned readIn = 0;      // the cache's generation the size was read in (0: never)
};

// Picture sizes, read once per file from the PNG header (before anything is decoded) and
// shared.
class PictureCache {
public:
    static PictureCache& instance();
    // The picture's size; a missing or unreadable file is reported once by name (on
    // standard error too) and gives the placeholder size.
    Size size(PictureId picture) { return read(picture).size; }
    bool isMissing(PictureId picture) { return read(picture).missing; }
    Size size(const std::string& picture) { return size(PictureId(picture)); }
    bool isMissing(const std::string& picture) { return isMissing(PictureId(picture)); }
    // A missing picture whose file is there but is not a PNG picture, cannot be read or is
    // larger than it may be: a backend that can draws a plain box in its place, so what it
    // stands for can be found.
    bool isUnreadable(PictureId picture) { return read(picture).unreadable; }
    // The size a missing or unreadable picture gets instead of the placeholder size: the
    // size the game's gestures were worked out for.
    void expectSize(const std::string& picture, Size size);
    // The size expected of a picture, if any. Safe on the picture loader's threads.
    bool expectedSize(const std::string& picture, Size& size) const;
    // The most a picture's 1x file may be, in pixels: twice the size expected of it each
    // way (those sizes are rough), or kLargestPictureSide. Safe on the loader's threads.
    Size largest(const std::string& picture) const;
    // Sizes are read again (and missing pictures reported again) from here on; handles
    // stay valid.
    void clear() { ++m_generation; }
    // The handle for a name (made on first use; reads nothing).
    PictureId intern(const std::string& name);
    // Handles made so far, the empty name included: every index() is below this.
    size_t count() const { return m_entries.size() + 1; }

private:
    PictureCache() = default;
    const PictureEntry& read(PictureId picture) {
        const PictureEntry& e = picture.m_entry ? *picture.m_entry : m_empty;
        return e.readIn == m_generation ? e : reread(const_cast<PictureEntry&>(e));
    }
    const PictureEntry& reread(PictureEntry& e);
    PictureEntry m_empty;
    std::deque<PictureEntry> m_entries;  // never moved: handles point into it
    std::unordered_map<std::string, PictureEntry*> m_byName;
    mutable std::mutex m_expectedMutex;
    std::unordered_map<std::string, Size> m_expected;
    unsigned m_generation = 1;
};

inline PictureId::PictureId(const std::string& name)
    : PictureId(PictureCache::instance().intern(name)) {}
inline PictureId::PictureId(const char* name) : PictureId(std::string(name)) {}
inline const std::string& PictureId::name() const {
    static const std::string none;
    return m_entry ? m_entry->name : none;
}
inline size_t PictureId::index() const {
    return m_entry ? m_entry->index : 0;
}

}  // namespace kk

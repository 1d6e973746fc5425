// Where pictures and sounds are found, and the sizes of pictures.
#pragma once

#include <map>
#include <string>

#include "engine/geometry.h"

namespace kk {

void setResourceDir(const std::string& dir);
const std::string& resourceDir();
std::string resourcePath(const std::string& file);

// Size of a picture's box when it is missing or unreadable (it is not drawn).
constexpr float kPlaceholderSize = 64;

// Picture sizes, read once per file from the PNG header and shared.
class PictureCache {
public:
    static PictureCache& instance();
    // The picture's size; a missing or unreadable file is reported once by name (on
    // standard error too) and gives the placeholder size.
    Size size(const std::string& picture);
    bool isMissing(const std::string& picture);
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        Size size;
        bool missing = false;
    };
    const Entry& entry(const std::string& picture);
    std::map<std::string, Entry> m_entries;
};

// Reads width and height from a PNG file's header.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace kk

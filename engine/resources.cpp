/*
 * Maps file names to paths under one resource folder and keeps one shared entry per picture name,
 * with its size. intern() makes the entry without touching the disk; the first question about a
 * picture in a generation goes through reread(), which reads the PNG header. Set the folder before
 * asking, because an answer stays until clear() starts a new generation.
 */
#include "engine/resources.h"

#include <fstream>
#include <ostream>

#include "engine/log.h"

namespace kk {

namespace {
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
std::string resourcePath(const std::string& file) {
    // Names come from the game's own tables; refuse anything that could leave the folder.
    if (file.empty() || file[0] == '/' || file.find("..") != std::string::npos)
        return "";
    return dirRef() + "/" + file;
}

bool readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the IHDR chunk: 4 bytes of length, 4 of type,
    // the width at offset 16 and the height at 20.
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h))
        return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i])
            return false;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R')
        return false;
    // PNG numbers have the high byte first: 0, 0, 4, 0 is 1024.
    auto be = [&](int o) {
        return (static_cast<unsigned>(h[o]) << 24) | (static_cast<unsigned>(h[o + 1]) << 16) |
               (static_cast<unsigned>(h[o + 2]) << 8) | static_cast<unsigned>(h[o + 3]);
    };
    // The upper limit also makes the casts to int fit. On any failure the caller's width and
    // height stay as they were.
    const unsigned w = be(16), hh = be(20);
    if (w == 0 || hh == 0 || w > 16384 || hh > 16384)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(hh);
    return true;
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
    PictureEntry& e = m_entries.emplace_back();
    e.name = name;
    // Taken after the entry was added, so the first name gets 1 and 0 stays free for the empty
    // name.
    e.index = m_entries.size();
    m_byName.emplace(name, &e);
    id.m_entry = &e;
    return id;
}

const PictureEntry& PictureCache::reread(PictureEntry& e) {
    // Set even when the file turns out to be missing, so the warning comes once per generation and
    // not at each question.
    e.readIn = m_generation;
    e.missing = false;
    e.unreadable = false;
    int w = 0, h = 0;
    const std::string path = resourcePath(e.name);
    if (!path.empty() && readPngSize(path, w, h)) {
        e.size = Size(static_cast<float>(w), static_cast<float>(h));
    } else {
        e.missing = true;
        const auto expected = m_expected.find(e.name);
        e.size = expected != m_expected.end() ? expected->second
                                              : Size(kPlaceholderSize, kPlaceholderSize);
        e.unreadable = !path.empty() && std::ifstream(path, std::ios::binary).good();
        if (e.unreadable)
            warn("missing picture: %s is not a PNG picture (%s); it is drawn as a plain box",
                 e.name.c_str(), path.c_str());
        else
            warn("missing picture: %s is not in %s; it stays invisible", e.name.c_str(),
                 resourceDir().c_str());
    }
    return e;
}

std::ostream& operator<<(std::ostream& out, const PictureId& id) {
    return out << id.name();
}

}  // namespace kk

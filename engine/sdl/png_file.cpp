#include "engine/sdl/png_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace kk::sdl {

namespace {

// SDL_image leaves the result of the last writes and of closing the file unchecked, so the
// picture is encoded into memory and written here, where every error is seen.
size_t appendToBuffer(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}

Sint64 bufferSize(SDL_RWops* rw) {
    return static_cast<Sint64>(
        static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1)->size());
}

Sint64 noSeek(SDL_RWops*, Sint64, int) {
    return SDL_SetError("an encoded picture is written straight through");
}

size_t noRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

int closeBuffer(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// A stream of SDL's over `data`, through these functions.
SDL_RWops* stream(void* data, Sint64 (*size)(SDL_RWops*), Sint64 (*seek)(SDL_RWops*, Sint64, int),
                  size_t (*read)(SDL_RWops*, void*, size_t, size_t),
                  size_t (*write)(SDL_RWops*, const void*, size_t, size_t)) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = size;
    rw->seek = seek;
    rw->read = read;
    rw->write = write;
    rw->close = closeBuffer;
    rw->hidden.unknown.data1 = data;
    return rw;
}

// The decoder reads a picture from memory through these. Past the end it reads zeros: the
// decoder's reader takes a short read for a whole one and would go on reading what was in
// its buffer before, a cut file's last chunk over and over, for ever; zeros are no chunk,
// and end it.
struct Bytes {
    const unsigned char* data;
    size_t size, at;
};
Bytes& bytesOf(SDL_RWops* rw) {
    return *static_cast<Bytes*>(rw->hidden.unknown.data1);
}
Sint64 bytesSize(SDL_RWops* rw) {
    return static_cast<Sint64>(bytesOf(rw).size);
}
Sint64 bytesSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    Bytes& b = bytesOf(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(b.at)
                                                : static_cast<Sint64>(b.size);
    const Sint64 to = base + offset;
    if (to < 0 || to > static_cast<Sint64>(b.size))
        return SDL_SetError("a seek outside the picture");
    b.at = static_cast<size_t>(to);
    return to;
}
size_t bytesReadOrZeros(SDL_RWops* rw, void* out, size_t size, size_t count) {
    Bytes& b = bytesOf(rw);
    if (size == 0 || count > SIZE_MAX / size)
        return 0;
    const size_t want = size * count;
    const size_t have = std::min(want, b.size - b.at);
    if (have > 0)
        std::memcpy(out, b.data + b.at, have);
    std::memset(static_cast<unsigned char*>(out) + have, 0, want - have);
    b.at += have;
    return have / size;
}
size_t bytesNoWrite(SDL_RWops*, const void*, size_t, size_t) {
    return 0;
}

}  // namespace

SDL_Surface* loadPng(const unsigned char* data, size_t size) {
    Bytes source{data, size, 0};
    SDL_RWops* rw = stream(&source, bytesSize, bytesSeek, bytesReadOrZeros, bytesNoWrite);
    if (!rw)
        return nullptr;
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    return loaded;
}

std::string savePng(SDL_Surface* surface, const std::string& path) {
    std::vector<unsigned char> png;
    SDL_RWops* rw = stream(&png, bufferSize, noSeek, noRead, appendToBuffer);
    if (!rw)
        return "cannot write " + path + ": " + SDL_GetError();
    if (IMG_SavePNG_RW(surface, rw, 1) != 0 || png.empty())
        return "cannot encode " + path + ": " + IMG_GetError();

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return "cannot write " + path + ": " + std::strerror(errno);
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    ok = std::fflush(f) == 0 && ok;
    int error = ok ? 0 : errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok)
        return "";
    // What was written is not the picture; a link the family made stays.
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
        std::filesystem::remove(path, ec);
    return "cannot write " + path + ": " + std::strerror(error);
}

}  // namespace kk::sdl

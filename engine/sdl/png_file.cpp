#include "engine/sdl/png_file.h"

#include <SDL_image.h>

#include <cerrno>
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

}  // namespace

std::string savePng(SDL_Surface* surface, const std::string& path) {
    std::vector<unsigned char> png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return "cannot write " + path + ": " + SDL_GetError();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = bufferSize;
    rw->seek = noSeek;
    rw->read = noRead;
    rw->write = appendToBuffer;
    rw->close = closeBuffer;
    rw->hidden.unknown.data1 = &png;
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

// libFuzzer target for the picture decoder: any bytes as a picture file. Its header is
// read first and agrees with what is decoded; nothing larger than allowed is ever
// decoded; a picture refused says why.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "engine/picture_header.h"
#include "engine/sdl/picture_preloader.h"

namespace {
// Small enough that a fuzzed header cannot make the fuzzer run out of memory.
constexpr int kMost = 1024;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const kk::PictureHeader header = kk::readPictureHeader(data, size);
    if (header.sized() != (header.width > 0 && header.height > 0))
        std::abort();
    kk::sdl::DecodedPicture d = kk::sdl::decodePictureData(data, size, kMost, kMost);
    if (!d.surface) {
        if (d.problem.empty())
            std::abort();  // a refusal always says why
        return 0;
    }
    if (!header.sized() || d.surface->w != header.width || d.surface->h != header.height ||
        d.surface->w > kMost || d.surface->h > kMost ||
        d.surface->format->format != kk::sdl::kPicturePixelFormat)
        std::abort();
    SDL_FreeSurface(d.surface);
    return 0;
}

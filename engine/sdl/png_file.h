// PNG pictures read from memory, and screenshots written whole or not at all. Private to
// the SDL backend.
#pragma once

#include <SDL.h>

#include <string>

namespace kk::sdl {

// Decodes the PNG picture in `size` bytes at `data`, which must be checked first (its
// size, its chunks: see picture_header.h); null, with SDL_image's reason, when it cannot.
SDL_Surface* loadPng(const unsigned char* data, size_t size);

// Writes `surface` to `path` as a PNG. "" when every byte reached the file; otherwise the
// reason, with the file named (a full disk, a folder that cannot be written), and no
// partial file is left behind.
std::string savePng(SDL_Surface* surface, const std::string& path);

}  // namespace kk::sdl

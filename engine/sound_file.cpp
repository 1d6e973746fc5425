#include "engine/sound_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace kk {

namespace {

// Enough for an ID3 tag's header and the frame header after a small tag; a big tag (cover
// art) is skipped by seeking.
constexpr size_t kHead = 64;

bool isMpegFrameHeader(const unsigned char* h) {
    const int version = (h[1] >> 3) & 3;  // 1 is reserved
    const int layer = (h[1] >> 1) & 3;    // 0 is reserved
    const int bitrate = h[2] >> 4;        // 15 is not allowed
    const int rate = (h[2] >> 2) & 3;     // 3 is reserved
    const int emphasis = h[3] & 3;        // 2 is reserved
    return h[0] == 0xFF && (h[1] & 0xE0) == 0xE0 && version != 1 && layer != 0 && bitrate != 15 &&
           rate != 3 && emphasis != 2;
}

}  // namespace

std::string soundFileProblem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec)
        return ec.message();
    if (fs::is_directory(status))
        return "is a folder";
    if (!fs::is_regular_file(status))
        return "is not a regular file";
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return std::strerror(errno);
    unsigned char h[kHead] = {};
    size_t got = std::fread(h, 1, kHead, f);
    const bool empty = got == 0;
    // An ID3v2 tag before the first frame: its size is four bytes of seven bits each.
    if (got >= 10 && std::memcmp(h, "ID3", 3) == 0) {
        long skip =
            10 + ((h[6] & 0x7F) << 21 | (h[7] & 0x7F) << 14 | (h[8] & 0x7F) << 7 | (h[9] & 0x7F));
        if (h[5] & 0x10)
            skip += 10;  // a footer
        got = std::fseek(f, skip, SEEK_SET) == 0 ? std::fread(h, 1, kHead, f) : 0;
    }
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError)
        return "cannot be read";
    if (empty)
        return "is empty";
    const bool known =
        (got >= 4 && isMpegFrameHeader(h)) ||
        (got >= 12 && std::memcmp(h, "RIFF", 4) == 0 && std::memcmp(h + 8, "WAVE", 4) == 0) ||
        (got >= 4 && std::memcmp(h, "OggS", 4) == 0);
    return known ? "" : "is not an MP3, WAV or Ogg sound";
}

}  // namespace kk

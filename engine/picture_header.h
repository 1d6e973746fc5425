// What a picture file is, told from its first bytes, and the size a PNG's header gives,
// read before any pixel is decoded: a header can claim a size no memory holds.
#pragma once

#include <cstddef>
#include <string>

namespace kk {

// The most a picture may be on a side when nothing else says how large it should be.
constexpr int kLargestPictureSide = 8192;

enum class PictureKind { Png, Jpeg, Gif, Bmp, Webp, Other };

struct PictureHeader {
    PictureKind kind = PictureKind::Other;
    int width = 0, height = 0;  // from a PNG's header; 0 when it gives none
    bool sized() const { return kind == PictureKind::Png && width > 0 && height > 0; }
};

// Reads what `size` bytes from the start of a file say (the header needs 24).
PictureHeader readPictureHeader(const unsigned char* bytes, size_t size);

// Whether a whole PNG file's chunks each fit in it, up to its end chunk: "" when they do,
// else why not. A chunk that claims more than the file holds would have the decoder read
// gigabytes of nothing.
std::string pngChunksProblem(const unsigned char* bytes, size_t size);

// A picture file's header, or why there is none to read.
struct PictureFile {
    bool there = false;    // something of that name is in the folder
    std::string problem;   // why it is no PNG with a size ("is empty", "cannot be read (...)")
    PictureHeader header;  // its header, when `problem` is empty
    bool ok() const { return there && problem.empty(); }
};
PictureFile readPictureFile(const std::string& path);
// What a file of `header` is, in words, when it is not a PNG with a size.
std::string notAPngPicture(const PictureHeader& header);

}  // namespace kk

/*
 * Tells a picture's kind from its leading bytes and reads a PNG's size without decoding it.
 * readPictureFile() handles the file system, fetches up to 24 bytes and passes them to
 * readPictureHeader(); when that yields no size, notAPngPicture() words the reason.
 * pngChunksProblem() is a separate walk over a whole file already in memory. Failures come back as
 * phrases that follow a file's name, such as "is empty", not as exceptions of their own.
 */
#include "engine/picture_header.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kk {

namespace {
// The size test comes first, so memcmp never reads past the bytes given.
bool startsWith(const unsigned char* bytes, size_t size, const char* magic, size_t n,
                size_t at = 0) {
    return size >= at + n && std::memcmp(bytes + at, magic, n) == 0;
}
// The casts come before the shifts: a first byte of 0x80 or more would not fit a signed int once
// shifted by 24. Bytes 0, 0, 4, 0 give 1024.
unsigned bigEndian(const unsigned char* p) {
    return (static_cast<unsigned>(p[0]) << 24) | (static_cast<unsigned>(p[1]) << 16) |
           (static_cast<unsigned>(p[2]) << 8) | static_cast<unsigned>(p[3]);
}
}  // namespace

PictureHeader readPictureHeader(const unsigned char* bytes, size_t size) {
    PictureHeader h;
    if (startsWith(bytes, size, "\x89PNG\r\n\x1a\n", 8)) {
        // Set before the size is known, so a damaged PNG keeps its kind with size 0 and is
        // reported as broken, not as some other format.
        h.kind = PictureKind::Png;
        // The first chunk is always the header chunk: 13 bytes, width and height first.
        if (size >= 24 && bigEndian(bytes + 8) == 13 && startsWith(bytes, size, "IHDR", 4, 12)) {
            const unsigned w = bigEndian(bytes + 16), hh = bigEndian(bytes + 20);
            // PNG sizes stop at 2^31 - 1; anything past that is no PNG's.
            if (w > 0 && hh > 0 && w <= 0x7fffffffu && hh <= 0x7fffffffu) {
                h.width = static_cast<int>(w);
                h.height = static_cast<int>(hh);
            }
        }
    } else if (startsWith(bytes, size, "\xff\xd8\xff", 3)) {
        h.kind = PictureKind::Jpeg;
    } else if (startsWith(bytes, size, "GIF8", 4)) {
        h.kind = PictureKind::Gif;
    } else if (startsWith(bytes, size, "BM", 2)) {
        h.kind = PictureKind::Bmp;
    } else if (startsWith(bytes, size, "RIFF", 4) && startsWith(bytes, size, "WEBP", 4, 8)) {
        h.kind = PictureKind::Webp;
    }
    return h;
}

// Expects the signature to have been checked already. Bytes after the end chunk are not looked at.
std::string pngChunksProblem(const unsigned char* bytes, size_t size) {
    size_t at = 8;  // past the signature
    while (size >= at + 8) {
        const size_t length = bigEndian(bytes + at);
        // Written as subtractions so that a huge length cannot wrap round. The loop condition
        // keeps the first from going below zero, and the left-hand test does so for the second;
        // the 4 bytes are the chunk's checksum.
        if (length > size - at - 8 || size - at - 8 - length < 4)
            return "is cut short (a chunk says it holds more than the file does)";
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            return "";
        // Length, name and checksum take 12 bytes: a 13-byte header chunk at 8 puts the next at
        // 33.
        at += 12 + length;
    }
    return "is cut short (it has no end)";
}

std::string notAPngPicture(const PictureHeader& header) {
    switch (header.kind) {
        case PictureKind::Png: return "is cut short or broken in its header, not a PNG picture";
        case PictureKind::Jpeg: return "is a JPEG picture, not a PNG";
        case PictureKind::Gif: return "is a GIF picture, not a PNG";
        case PictureKind::Bmp: return "is a BMP picture, not a PNG";
        case PictureKind::Webp: return "is a WebP picture, not a PNG";
        case PictureKind::Other: break;
    }
    return "is not a PNG picture";
}

PictureFile readPictureFile(const std::string& path) {
    PictureFile f;
    struct stat s {};
    if (path.empty() || stat(path.c_str(), &s) != 0) {
        // Not there, or in a folder that cannot be searched: either way nothing to read.
        f.there = !path.empty() && errno != ENOENT && errno != ENOTDIR;
        if (f.there)
            f.problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return f;
    }
    f.there = true;
    if (S_ISDIR(s.st_mode)) {
        f.problem = "is a folder, not a PNG picture";
        return f;
    }
    // Opened without waiting: a FIFO of that name must not hold the game up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        f.problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return f;
    }
    unsigned char bytes[24];
    size_t got = 0;
    int error = 0;
    if (S_ISREG(s.st_mode)) {
        // A read may return fewer bytes than asked for or be interrupted by a signal, so it
        // repeats until 24 are in, the file ends or an error comes.
        while (got < sizeof bytes) {
            const ssize_t n = ::read(fd, bytes + got, sizeof bytes - got);
            if (n < 0 && errno == EINTR)
                continue;
            // Kept aside because close() may change errno.
            if (n < 0)
                error = errno;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    if (!S_ISREG(s.st_mode))
        f.problem = "is not a plain file, not a PNG picture";
    else if (error != 0)
        f.problem = std::string("cannot be read (") + std::strerror(error) + ")";
    else if (got == 0)
        f.problem = "is empty, not a PNG picture";
    else if (!(f.header = readPictureHeader(bytes, got)).sized())
        f.problem = notAPngPicture(f.header);
    return f;
}

}  // namespace kk

// Whether a sound file looks playable, from its first bytes, without decoding it: the
// same verdict with or without a sound device.
#pragma once

#include <string>

namespace kk {

// "" when `path` is a regular file that starts as an MP3, WAV or Ogg file does; otherwise
// why not ("is a folder", "is empty", "is not an MP3, WAV or Ogg sound", or the system's
// reason it cannot be read).
std::string soundFileProblem(const std::string& path);

}  // namespace kk

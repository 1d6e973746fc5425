// Replay scripts: one command per line, '#' starts a comment. Coordinates are design
// points of the 1024 x 768 space, so one script works at every screen size.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct ReplayCommand {
    int line = 0;
    std::string op;
    std::vector<float> numbers;
    std::string word;  // class name, variable name or shot name
    int value = 0;     // for set, expect var and expect loops; the assist's level
};

struct ReplayScript {
    std::string file;
    std::vector<ReplayCommand> commands;
};

// The whole script is checked before anything runs. On a bad script returns false with
// "FILE:LINE: problem" in `error`.
bool parseReplay(const std::string& file, const std::string& text, ReplayScript& out,
                 std::string& error);
// Reads a script file; a folder or device, a line over kMaxReplayLine characters and a file
// over kMaxReplayBytes are refused with the limit in the error.
constexpr std::size_t kMaxReplayLine = 4096;
constexpr std::size_t kMaxReplayBytes = 4 * 1024 * 1024;
bool loadReplay(const std::string& file, ReplayScript& out, std::string& error);

/*
 * Turns a replay script into a list of checked commands, or into one error that starts with the
 * file and line number. loadReplay() reads the file under size limits and passes its text to
 * parseReplay(), which splits each line into words and gives them to readCommand(). That picks a
 * reader by the command's name, and the reader fills the command or returns the problem as text.
 * Nothing is played here, and the first problem ends the parsing.
 */
#include "tools/replay.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/assist.h"
#include "app/game_state.h"
#include "app/screen_registry.h"

namespace {

// The whole word must be a number: strtod stops at the first character it can't use, so "12px"
// leaves `end` on the 'p' and is refused. "nan" and "inf" do parse, and the finite test turns them
// away. `out` is written only on success.
bool toNumber(const std::string& s, float& out) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Checked as the float it is kept in: 1e39 is a finite double but no finite float.
    const float f = static_cast<float>(v);
    if (s.empty() || *end != '\0' || !std::isfinite(f))
        return false;
    out = f;
    return true;
}

// Base 10 only, so "010" is 10 and "0x10" is refused. The bounds fit a 32-bit int, and they also
// catch overflow, where strtol returns the largest or smallest long.
bool toInt(const std::string& s, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < -1000000000L || v > 1000000000L)
        return false;
    out = static_cast<int>(v);
    return true;
}

// Shot names become file names: plain names only, never a path.
bool safeName(const std::string& s) {
    // Refusing a leading dot rules out "." and ".." as well as hidden files.
    if (s.empty() || s.size() > 100 || s[0] == '.')
        return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    return true;
}

// A command's name and how many numbers may follow it, both bounds included. Where they differ,
// the last number is optional: a finger id, or the seconds of a drag.
struct Shape {
    const char* op;
    int minNumbers;
    int maxNumbers;
};
constexpr Shape kNumeric[] = {
    {"tap", 2, 2},        {"down", 2, 3},       {"move", 2, 3},  {"up", 2, 3},
    {"cancel", 0, 1},     {"drag", 4, 5},       {"wait", 1, 1},  {"back", 0, 0},
    {"background", 0, 0}, {"foreground", 0, 0}, {"press", 0, 0},
};

}  // namespace

namespace {

// One command's words after its name; each reader fills the command or says what is wrong.
using Words = std::vector<std::string>;
using Problem = std::string;  // empty: the command is good

// w[0] is the command's name, so "tap 10 20 30" counts three numbers and is refused as "'tap'
// takes 2 numbers, got 3". Numbers are stored as they are read; a command that turns out bad
// halfway is dropped by parseReplay().
Problem readNumbers(const Shape& shape, const Words& w, ReplayCommand& c) {
    const int args = static_cast<int>(w.size()) - 1;
    if (args < shape.minNumbers || args > shape.maxNumbers)
        return "'" + c.op + "' takes " + std::to_string(shape.minNumbers) +
               (shape.maxNumbers > shape.minNumbers ? " to " + std::to_string(shape.maxNumbers)
                                                    : std::string()) +
               " numbers, got " + std::to_string(args);
    for (int i = 1; i <= args; ++i) {
        float v = 0;
        if (!toNumber(w[i], v))
            return "'" + w[i] + "' is not a number";
        c.numbers.push_back(v);
    }
    // "down 100 200 1" carries a finger id, "down 100 200" doesn't; the only number "cancel" can
    // have is an id.
    const bool hasId = (c.op == "down" || c.op == "move" || c.op == "up")
                           ? args == 3
                           : c.op == "cancel" && args == 1;
    if (hasId) {
        const float id = c.numbers.back();
        if (id < 0 || id > 9 || id != std::floor(id))
            return "finger id must be a whole number from 0 to 9";
    }
    if (c.op == "wait" && (c.numbers[0] < 0 || c.numbers[0] > 3600))
        return "wait takes 0 to 3600 seconds";
    // Unlike a wait, a drag can't take 0 seconds.
    if (c.op == "drag" && args == 5 && (c.numbers[4] <= 0 || c.numbers[4] > 60))
        return "drag takes more than 0 and at most 60 seconds";
    return {};
}

Problem readShot(const Words& w, ReplayCommand& c) {
    if (w.size() != 2)
        return "'shot' takes one name";
    if (!safeName(w[1]))
        return "shot name '" + w[1] + "' must be letters, digits, '_', '-' or '.'";
    c.word = w[1];
    return {};
}

Problem readGoto(const Words& w, ReplayCommand& c) {
    if (w.size() != 2)
        return "'goto' takes one screen class";
    // Looked up while parsing, so a misspelt class is reported with its line before any command is
    // played.
    if (!isScreenRegistered(w[1]))
        return "unknown screen class '" + w[1] + "'";
    c.word = w[1];
    return {};
}

// A game-wide variable's name at `at` and a whole number after it.
Problem readVariable(const Words& w, size_t at, ReplayCommand& c) {
    // Reads w[at] and w[at + 1] unchecked, so callers test the word count first: "set" passes 1
    // with three words, "expect var" passes 2 with four.
    if (!game::findVariable(w[at]))
        return "unknown variable '" + w[at] + "'";
    if (!toInt(w[at + 1], c.value))
        return "'" + w[at + 1] + "' is not a whole number";
    c.word = w[at];
    return {};
}

Problem readSet(const Words& w, ReplayCommand& c) {
    if (w.size() != 3)
        return "'set' takes a variable and a value";
    return readVariable(w, 1, c);
}

// Folds the second word into the command's name: "expect var x 3" becomes op "expect_var", word
// "x", value 3. The joined names exist only in the result; written in a script they are unknown
// commands.
Problem readExpect(const Words& w, ReplayCommand& c) {
    const size_t args = w.size() - 1;
    const std::string what = args >= 1 ? w[1] : "";
    if (what == "scene") {
        if (args != 2)
            return "'expect scene' takes one screen class";
        c.op = "expect_scene";
        c.word = w[2];
        return {};
    }
    if (what == "var") {
        if (args != 3)
            return "'expect var' takes a variable and a value";
        c.op = "expect_var";
        return readVariable(w, 2, c);
    }
    if (what == "loops") {
        // Looping effects playing now: 0 after a scene that started some is left.
        if (args != 2)
            return "'expect loops' takes a count";
        if (!toInt(w[2], c.value) || c.value < 0)
            return "'" + w[2] + "' is not a count";
        c.op = "expect_loops";
        return {};
    }
    return "'expect' must be followed by 'scene', 'var' or 'loops'";
}

// The assist's level for the rest of the run: off, gentle or switch.
Problem readAssist(const Words& w, ReplayCommand& c) {
    AssistLevel level = AssistLevel::Off;
    if (w.size() != 2 || !parseAssistLevel(w[1], level))
        return "'assist' takes off, gentle or switch";
    c.word = w[1];
    c.value = static_cast<int>(level);
    return {};
}

// The table of numeric commands is tried first; a new command that takes only numbers needs a row
// there, any other a branch below.
Problem readCommand(const Words& w, ReplayCommand& c) {
    for (const Shape& shape : kNumeric)
        if (c.op == shape.op)
            return readNumbers(shape, w, c);
    if (c.op == "shot")
        return readShot(w, c);
    if (c.op == "goto")
        return readGoto(w, c);
    if (c.op == "set")
        return readSet(w, c);
    if (c.op == "expect")
        return readExpect(w, c);
    if (c.op == "assist")
        return readAssist(w, c);
    return "unknown command '" + c.op + "'";
}

}  // namespace

bool parseReplay(const std::string& file, const std::string& text, ReplayScript& out,
                 std::string& error) {
    out.file = file;
    out.commands.clear();
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        // Cut before the line is split, so a '#' starts a comment even in the middle of a word.
        // Lines left empty are skipped but still counted, which keeps the numbers in errors true
        // to the file.
        if (auto hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::istringstream words(raw);
        Words w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty())
            continue;
        ReplayCommand c;
        c.line = lineNo;
        c.op = w[0];
        if (const Problem problem = readCommand(w, c); !problem.empty()) {
            error = file + ":" + std::to_string(lineNo) + ": " + problem;
            return false;
        }
        out.commands.push_back(std::move(c));
    }
    return true;
}

bool loadReplay(const std::string& file, ReplayScript& out, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Tested before opening: a directory isn't a script, and opening a named pipe could wait for a
    // writer.
    if (ec || !std::filesystem::is_regular_file(status)) {
        error = file + ":0: " +
                (ec || !std::filesystem::exists(status)
                     ? std::string("cannot read the file: ") + std::strerror(errno ? errno : ENOENT)
                     : std::string("not a regular file"));
        return false;
    }
    // Binary, so that the byte counts below are those of the file. A carriage return before the
    // newline stays in the text and is later skipped as white space.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ":0: cannot read the file: " + std::strerror(errno);
        return false;
    }
    // Read line by line with limits, so a huge or endless file is refused, not swallowed.
    std::string text;
    // One more than the limit for the terminating NUL, so a line of exactly kMaxReplayLine
    // characters still fits.
    std::vector<char> line(kMaxReplayLine + 1);
    int lineNo = 0;
    // A line that is too long makes getline fail with characters read; the gcount test lets it
    // into the loop to be reported. At the plain end of the file nothing is read and the loop
    // ends.
    while (in.getline(line.data(), static_cast<std::streamsize>(line.size())) || in.gcount() > 0) {
        ++lineNo;
        // getline stops at the buffer's end without a newline: the line is too long.
        if (in.fail() && !in.eof()) {
            error = file + ":" + std::to_string(lineNo) + ": line longer than " +
                    std::to_string(kMaxReplayLine) + " characters";
            return false;
        }
        // The newline is counted by gcount but not stored; a NUL byte ends the stored
        // line early, and would otherwise cut it silently.
        const auto stored = static_cast<std::size_t>(in.gcount()) - (in.eof() ? 0 : 1);
        // "ab" and a newline give gcount 3 and stored 2; a last "ab" without newline gives 2 and
        // 2. With a NUL between the letters strlen finds 1 against 3.
        if (std::strlen(line.data()) != stored) {
            error = file + ":" + std::to_string(lineNo) + ": a NUL byte: not a text file";
            return false;
        }
        text.append(line.data(), stored);
        text += '\n';
        if (in.eof())
            break;
        // Checked after each line, so the text held passes the limit by one line at most.
        if (text.size() > kMaxReplayBytes) {
            error = file + ":" + std::to_string(lineNo) + ": script larger than " +
                    std::to_string(kMaxReplayBytes) + " bytes";
            return false;
        }
    }
    return parseReplay(file, text, out, error);
}

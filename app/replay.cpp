/*
 * Turns a text script, one command per line, into a list of checked commands; nothing is carried
 * out here. loadReplay reads the file under size limits and hands the text to parseReplay, which
 * splits each line into words, checks them and appends one command. Both stop at the first
 * problem, return false and leave a message of the form file:line: problem. Screen and variable
 * names are looked up while parsing, so the screens must be registered before a script that names
 * them in goto is parsed.
 */
#include "app/replay.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_state.h"
#include "app/screen_registry.h"

namespace {

// Leaves `out` untouched on failure. The end pointer must reach the terminator, so "12px" is
// refused although strtod reads 12 from it; "nan" and "inf" parse too, and the finite test turns
// them away.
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

// strtol clamps a value too big for long to its largest or smallest one, which lies outside the
// billion limit, so overflow is refused without looking at errno. The limit also makes the cast to
// int lossless.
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
    // The cast matters: isalnum is undefined for a negative char, which bytes above 127 become
    // where char is signed.
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    return true;
}

// Argument counts are inclusive and leave out the command word itself.
struct Shape {
    const char* op;
    int minNumbers;
    int maxNumbers;
};
// Commands whose arguments are all numbers. Where the two counts differ, the last number is
// optional: a finger id for down, move, up and cancel, a duration in seconds for drag.
constexpr Shape kNumeric[] = {
    {"tap", 2, 2},  {"down", 2, 3}, {"move", 2, 3}, {"up", 2, 3},         {"cancel", 0, 1},
    {"drag", 4, 5}, {"wait", 1, 1}, {"back", 0, 0}, {"background", 0, 0}, {"foreground", 0, 0},
};

}  // namespace

bool parseReplay(const std::string& file, const std::string& text, ReplayScript& out,
                 std::string& error) {
    out.file = file;
    out.commands.clear();
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    // Returns false so that a caller can report and leave in one statement. It reads lineNo by
    // reference, so the message names the line being parsed at that moment.
    auto fail = [&](const std::string& problem) {
        error = file + ":" + std::to_string(lineNo) + ": " + problem;
        return false;
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        // Blank and comment-only lines are skipped after being counted, so the numbers in messages
        // match the file.
        if (auto hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty())
            continue;
        ReplayCommand c;
        c.line = lineNo;
        c.op = w[0];
        const int args = static_cast<int>(w.size()) - 1;
        bool known = false;
        for (const Shape& s : kNumeric) {
            if (c.op != s.op)
                continue;
            known = true;
            if (args < s.minNumbers || args > s.maxNumbers)
                return fail("'" + c.op + "' takes " + std::to_string(s.minNumbers) +
                            (s.maxNumbers > s.minNumbers ? " to " + std::to_string(s.maxNumbers)
                                                         : std::string()) +
                            " numbers, got " + std::to_string(args));
            for (int i = 1; i <= args; ++i) {
                float v = 0;
                if (!toNumber(w[i], v))
                    return fail("'" + w[i] + "' is not a number");
                c.numbers.push_back(v);
            }
        }
        if (known) {
            // Tells whether the last number is a finger id: "down 10 20 3" has three arguments and
            // so an id, "down 10 20" has none, and "cancel 3" has one.
            const bool hasId = (c.op == "down" || c.op == "move" || c.op == "up")
                                   ? args == 3
                                   : c.op == "cancel" && args == 1;
            if (hasId) {
                const float id = c.numbers.back();
                // Ids are kept as floats like the other numbers, so 1.5 has to be turned away
                // explicitly.
                if (id < 0 || id > 9 || id != std::floor(id))
                    return fail("finger id must be a whole number from 0 to 9");
            }
            if (c.op == "wait" && (c.numbers[0] < 0 || c.numbers[0] > 3600))
                return fail("wait takes 0 to 3600 seconds");
            // The duration is tested only when given; with four arguments numbers[4] does not
            // exist.
            if (c.op == "drag" && args == 5 && (c.numbers[4] <= 0 || c.numbers[4] > 60))
                return fail("drag takes more than 0 and at most 60 seconds");
        } else if (c.op == "shot") {
            if (args != 1)
                return fail("'shot' takes one name");
            if (!safeName(w[1]))
                return fail("shot name '" + w[1] + "' must be letters, digits, '_', '-' or '.'");
            c.word = w[1];
        } else if (c.op == "goto") {
            if (args != 1)
                return fail("'goto' takes one screen class");
            if (!isScreenRegistered(w[1]))
                return fail("unknown screen class '" + w[1] + "'");
            c.word = w[1];
        } else if (c.op == "set") {
            if (args != 2)
                return fail("'set' takes a variable and a value");
            if (!game::findVariable(w[1]))
                return fail("unknown variable '" + w[1] + "'");
            if (!toInt(w[2], c.value))
                return fail("'" + w[2] + "' is not a whole number");
            c.word = w[1];
        } else if (c.op == "expect") {
            if (args >= 1 && w[1] == "scene") {
                if (args != 2)
                    return fail("'expect scene' takes one screen class");
                // The two words are folded into one op, so whoever reads the commands needs no
                // second word to tell the expectations apart. Typing expect_scene in a script is
                // still an unknown command.
                c.op = "expect_scene";
                c.word = w[2];
            } else if (args >= 1 && w[1] == "var") {
                if (args != 3)
                    return fail("'expect var' takes a variable and a value");
                if (!game::findVariable(w[2]))
                    return fail("unknown variable '" + w[2] + "'");
                if (!toInt(w[3], c.value))
                    return fail("'" + w[3] + "' is not a whole number");
                c.op = "expect_var";
                c.word = w[2];
            } else if (args >= 1 && w[1] == "loops") {
                // Looping effects playing now: 0 after a scene that started some is left.
                if (args != 2) return fail("'expect loops' takes a count");
                if (!toInt(w[2], c.value) || c.value < 0)
                    return fail("'" + w[2] + "' is not a count");
                c.op = "expect_loops";
            } else {
                return fail("'expect' must be followed by 'scene', 'var' or 'loops'");
            }
        } else {
            return fail("unknown command '" + c.op + "'");
        }
        // Reached only by a line that passed its checks. After a failure `out` still holds the
        // commands of the lines before the bad one, so use it only when true is returned.
        out.commands.push_back(std::move(c));
    }
    return true;
}

bool loadReplay(const std::string& file, ReplayScript& out, std::string& error) {
    std::error_code ec;
    // The error_code overload reports failure without throwing. Asking for a regular file before
    // opening keeps out directories, and pipes whose opening could block.
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        error = file + ":0: " +
                (ec || !std::filesystem::exists(status)
                     ? std::string("cannot read the file: ") + std::strerror(errno ? errno : ENOENT)
                     : std::string("not a regular file"));
        return false;
    }
    // Binary mode leaves "\r" at the end of lines with Windows endings; the parser's splitting on
    // whitespace drops it.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ":0: cannot read the file: " + std::strerror(errno);
        return false;
    }
    // Read line by line with limits, so a huge or endless file is refused, not swallowed.
    std::string text;
    // One extra place for the terminator, so a line of exactly kMaxReplayLine characters still
    // fits.
    std::vector<char> line(kMaxReplayLine + 1);
    int lineNo = 0;
    // An overlong line sets failbit, which alone would end the loop as if the file were finished
    // and pass on a cut script. The gcount test lets that case into the body, where it is
    // reported.
    while (in.getline(line.data(), static_cast<std::streamsize>(line.size())) || in.gcount() > 0) {
        ++lineNo;
        // getline stops at the buffer's end without a newline: the line is too long.
        if (in.fail() && !in.eof()) {
            error = file + ":" + std::to_string(lineNo) + ": line longer than " +
                    std::to_string(kMaxReplayLine) + " characters";
            return false;
        }
        text += line.data();
        text += '\n';
        // A last line without a newline sets eofbit but was read whole, so it is added before the
        // loop ends.
        if (in.eof())
            break;
        if (text.size() > kMaxReplayBytes) {
            error = file + ":" + std::to_string(lineNo) + ": script larger than " +
                    std::to_string(kMaxReplayBytes) + " bytes";
            return false;
        }
    }
    return parseReplay(file, text, out, error);
}

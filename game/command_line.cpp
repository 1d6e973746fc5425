/*
 * Turns the program's arguments into an Options, or into the text to print, or into one line
 * saying why they are refused. A single pass over argv matches each word against the known
 * options; those that need a value take the following word, and numbers go through parseCount,
 * directly or by way of parseSize. Nothing is printed here: main acts on the result. After Bad the
 * options may be half filled, and main leaves without using them.
 */
#include "game/command_line.h"

#include <cstring>

// Printed by --help on standard output, and by main on standard error after a refusal. The
// defaults quoted here repeat the initial values in Options, so change both together.
const char* const kUsage =
    "Usage: kidskitchen [options]\n"
    "  --size WxH        the window's size (default 1024x768), or smaller when the display\n"
    "                    is smaller; the game's screen is the part of it between 4:3 and\n"
    "                    16:9, with bars around it (headless: the screenshots' size)\n"
    "  --fullscreen      start in full screen (F11 or Alt+Enter toggle it), letterboxed\n"
    "  --resources DIR   where the pictures and sounds are (also KIDSKITCHEN_RESOURCES)\n"
    "  --headless        no window; virtual time runs as fast as possible\n"
    "  --replay FILE     play a replay script\n"
    "  --trace FILE      write the trace as JSON Lines to FILE ('-' for standard output)\n"
    "  --monkey N        send N pseudo-random events (after the replay, if one is given) ...\n"
    "  --seed S          ... derived only from S (default 1)\n"
    "  --aim P           P percent of the monkey's events are taps and drags aimed at the\n"
    "                    pictures shown and the pointing hand (default 50; 0: all random)\n"
    "  --child N         play N steps as a small child who follows the pointing hand (after\n"
    "                    the replay, if one is given), from --seed S; exit 1 when stuck\n"
    "  --child-aim K     the child aims K times as far off as it does (default 1)\n"
    "  --assist LEVEL    help for a child who cannot yet aim (never stored):\n"
    "                      off     the game as it is (default)\n"
    "                      gentle  a piece carried a third of the way to where the hand\n"
    "                              shows, and let go, glides there; a tap near the hand's\n"
    "                              fingertip, or a repeated tap on the thing being worked\n"
    "                              (stirring, dough, cuts), counts as one at the fingertip\n"
    "                      switch  one-switch play: any press of Space, Enter or a mouse\n"
    "                              button, or a touch anywhere, does what the hand shows\n"
    "  --shots DIR       where 'shot' writes its pictures (default .)\n"
    "  --verbose         debug log lines on standard error\n"
    "  --list-screens    print every screen class that goto takes\n"
    "  --help, --version\n"
    "Headless with neither a replay nor the monkey runs the first second and stops.\n"
    "Exit status: 0 success; 1 an expectation failed, a shot or the trace could not be\n"
    "written, the window was closed before the replay or the monkey ended, or the game\n"
    "could not start; 2 bad arguments or a bad script; 128 + N stopped by signal N.\n";

// Leaves out untouched unless the whole string is accepted. An empty string is refused, while
// leading zeros pass: "007" gives 7.
bool parseCount(const char* s, long max, long& out) {
    long v = 0;
    if (!*s)
        return false;
    for (; *s; ++s) {
        if (*s < '0' || *s > '9')
            return false;
        v = v * 10 + (*s - '0');
        // Tested at each digit, not at the end, so a very long number is refused before v can run
        // away. With max 100, "250" goes 2, 25, 250 and stops there.
        if (v > max)
            return false;
    }
    out = v;
    return true;
}

namespace {

// Splits at the first x of either case: "1280x720" gives "1280" and "720". "x720" fails on its
// empty width, and "1x2x3" on the x left in its height.
bool parseSize(const char* s, int& w, int& h) {
    const char* x = std::strpbrk(s, "xX");
    if (!x)
        return false;
    long width = 0, height = 0;
    if (!parseCount(std::string(s, x).c_str(), 8192, width) || !parseCount(x + 1, 8192, height))
        return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    // A side may be 64 to 8192. Both are already stored when this lower limit refuses them.
    return w >= 64 && h >= 64;
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv, Options& o, std::string& problem,
                            std::string& output) {
    auto bad = [&](const std::string& why) {
        problem = why;
        return CommandLine::Bad;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i past the value, so the loop does not read it again as an option. It takes the
        // next word whatever it looks like, which lets "--trace -" through, and gives null when no
        // word is left.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        // Answers at once, leaving later words unread; a bad word before it is still refused
        // first.
        if (a == "--help") {
            output = kUsage;
            return CommandLine::Done;
        } else if (a == "--version") {
            output = "kidskitchen " KK_VERSION "\n";
            return CommandLine::Done;
        } else if (a == "--list-screens") {
            // Only a flag, so the remaining words are still checked before main lists the screens.
            o.listScreens = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--size") {
            const char* v = value();
            if (!v || !parseSize(v, o.width, o.height))
                return bad("--size takes WxH, e.g. 1280x720");
        } else if (a == "--replay" || a == "--trace" || a == "--shots" || a == "--resources") {
            const char* v = value();
            // An empty value is refused because main takes an empty string to mean the option was
            // not given.
            if (!v || !*v)
                return bad(a + " takes a value");
            (a == "--replay"  ? o.replay
             : a == "--trace" ? o.trace
             : a == "--shots" ? o.shots
                              : o.resources) = v;
        } else if (a == "--assist") {
            const char* v = value();
            // A missing value becomes an empty word, which the test below refuses with the same
            // message.
            const std::string level = v ? v : "";
            if (level != "off" && level != "gentle" && level != "switch")
                return bad("--assist takes off, gentle or switch");
            o.assist = level;
        } else if (a == "--child-aim") {
            const char* v = value();
            // Zero passes parseCount, so it needs its own test.
            if (!v || !parseCount(v, 10, o.childAimError) || o.childAimError == 0)
                return bad("--child-aim takes a whole number from 1 to 10");
        } else if (a == "--aim") {
            const char* v = value();
            if (!v || !parseCount(v, 100, o.aim))
                return bad("--aim takes a percentage, 0 to 100");
        } else if (a == "--monkey" || a == "--seed" || a == "--child") {
            const char* v = value();
            long n = 0;
            if (!v || !parseCount(v, 1000000000L, n))
                return bad(a + " takes a whole number");
            // No events would only list every screen as never reached.
            if (a == "--monkey" && n == 0)
                return bad("--monkey takes a number of events, 1 or more");
            if (a == "--child" && n == 0)
                return bad("--child takes a number of steps, 1 or more");
            if (a == "--monkey")
                o.monkey = n;
            else if (a == "--child")
                o.child = n;
            else
                o.seed = static_cast<unsigned long>(n);
        } else {
            return bad("unknown option '" + a + "'");
        }
    }
    // Checked after the loop, so the order of the two options does not matter. Both start at -1,
    // and a given one is at least 1.
    if (o.monkey >= 0 && o.child >= 0)
        return bad("--monkey and --child do not go together");
    return CommandLine::Run;
}

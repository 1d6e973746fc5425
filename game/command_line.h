// The program's command line: what each option asks for, read one way (numbers are plain
// digits), and the usage text.
#pragma once

#include <string>

struct Options {
    int width = 1024, height = 768;
    bool headless = false, verbose = false, fullscreen = false, listScreens = false;
    std::string replay, trace, shots, resources;
    long monkey = -1, child = -1;  // -1: not asked for
    unsigned long seed = 1;
    long aim = 50;
    long childAimError = 1;      // the child player's aim error, times its own
    std::string assist = "off";  // off, gentle or switch
};

enum class CommandLine {
    Run,   // play with the options read
    Done,  // --help or --version answered on standard output
    Bad,   // refused: `problem` says why
};

// Reads argv[1..argc-1] into `options`; on Done, `output` holds what to print.
CommandLine readCommandLine(int argc, const char* const* argv, Options& options,
                            std::string& problem, std::string& output);

extern const char* const kUsage;

// Every number on the command line is plain decimal digits: no sign, no spaces, nothing
// after, so that " 5", "+5" and "5 " are all refused alike.
bool parseCount(const char* s, long max, long& out);

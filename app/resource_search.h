// Where the game's pictures and sounds are, found at start-up rather than built in, so a
// moved or installed game still finds them.
#pragma once

#include <string>
#include <vector>

struct ResourceSearch {
    std::string dir;                 // the folder found; empty when none was
    std::vector<std::string> tried;  // every folder looked at, in order
    std::string error;               // one line saying what is wrong, when dir is empty
};

// Looks, in this order, at `option` (--resources), `env` (KIDSKITCHEN_RESOURCES, may be
// null), `exeDir`/resources (the build tree) and `exeDir`/../share/kidskitchen (an
// install). A folder counts when it holds the game's background picture and music. A
// folder that was asked for by the option or the variable and does not hold them is an
// error at once: the family asked for that one.
ResourceSearch findResources(const std::string& option, const char* env, const std::string& exeDir);

// The folder of the running program ("" when it cannot be told).
std::string executableDir(const char* argv0);

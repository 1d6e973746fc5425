/*
 * Formats printf-style lines and hands each to the registered sinks in order of id; warnings can
 * also reach standard error.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <set>

namespace kk {

namespace {
std::map<int, LogSink>& sinks() {
    static std::map<int, LogSink> s;
    return s;
}
int g_nextSink = 1;
}  // namespace

void log(const char* format, ...) {
    // Nobody listening (no trace, not verbose): the line is not even written out.
    if (sinks().empty())
        return;
    // Longer text is cut to 1023 characters plus the terminator.
    char buf[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    const std::string line(buf);
    auto copy = sinks();  // a sink may remove itself
    for (auto& [id, sink] : copy) sink(line);
}

namespace {
bool g_warnOnStderr = true;
}  // namespace

void warn(const char* format, ...) {
    char buf[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    const std::string line(buf);
    static std::set<std::string> said;
    // While standard error is off the text is not recorded, so it can still be printed once later.
    if (g_warnOnStderr && said.insert(line).second)
        std::fprintf(stderr, "kidskitchen: %s\n", buf);
    auto copy = sinks();
    for (auto& [id, sink] : copy) sink(line);
}

void setWarningsOnStderr(bool on) {
    g_warnOnStderr = on;
}

// Ids count up from 1 and are not handed out again after removal, so a stale id erases nothing.
int addLogSink(LogSink sink) {
    sinks()[g_nextSink] = std::move(sink);
    return g_nextSink++;
}

void removeLogSink(int id) {
    sinks().erase(id);
}

}  // namespace kk

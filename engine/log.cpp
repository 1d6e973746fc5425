#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <map>

namespace kk {

namespace {
std::map<int, LogSink>& sinks() {
    static std::map<int, LogSink> s;
    return s;
}
int g_nextSink = 1;
}  // namespace

void log(const char* format, ...) {
    char buf[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    const std::string line(buf);
    auto copy = sinks();  // a sink may remove itself
    for (auto& [id, sink] : copy) sink(line);
}

int addLogSink(LogSink sink) {
    sinks()[g_nextSink] = std::move(sink);
    return g_nextSink++;
}

void removeLogSink(int id) { sinks().erase(id); }

}  // namespace kk

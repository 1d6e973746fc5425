/*
 * Formats printf-style lines and passes them to the registered sinks, with new warnings also going
 * to standard error. On the main thread a line is delivered at once, after anything still queued.
 * Other threads only append to a bounded queue under a mutex, which the main thread later empties.
 * The sink map and the set of warnings already said have no lock, so only the main thread may
 * touch them.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace kk {

namespace {
std::map<int, LogSink>& sinks() {
    static std::map<int, LogSink> s;
    return s;
}
int g_nextSink = 1;
bool g_warnOnStderr = true;

// Static initialisation runs on the main thread.
const std::thread::id g_mainThread = std::this_thread::get_id();
bool onMainThread() {
    return std::this_thread::get_id() == g_mainThread;
}

enum class Kind { Log, Warn, WarnOnce };
struct Queued {
    Kind kind;
    std::string line;
};
std::mutex g_queueMutex;
std::vector<Queued> g_queue;
// A thread that logs without end cannot fill the memory while no frame runs.
constexpr size_t kMostQueued = 1000;
size_t g_dropped = 0;

// Both warning kinds share one set, so a warnOnce is silent if warn already said the same line; a
// repeated warn still reaches the sinks.
void deliver(Kind kind, const std::string& line) {
    if (kind != Kind::Log) {
        static std::set<std::string> said;
        const bool first = said.insert(line).second;
        if (kind == Kind::WarnOnce && !first)
            return;
        if (g_warnOnStderr && first)
            std::fprintf(stderr, "kidskitchen: %s\n", line.c_str());
    }
    auto copy = sinks();  // a sink may remove itself
    for (auto& [id, sink] : copy) sink(line);
}

void say(Kind kind, const char* format, va_list args) {
    // Longer lines are cut to 1023 characters.
    char buf[1024];
    std::vsnprintf(buf, sizeof buf, format, args);
    if (onMainThread()) {
        flushLogQueue();  // what other threads said first comes first
        deliver(kind, buf);
        return;
    }
    std::lock_guard<std::mutex> lock(g_queueMutex);
    if (g_queue.size() < kMostQueued)
        g_queue.push_back({kind, buf});
    else
        ++g_dropped;
}
}  // namespace

void log(const char* format, ...) {
    // Nobody listening (no trace, not verbose): the line is not even written out.
    if (onMainThread() && sinks().empty())
        return;
    va_list args;
    va_start(args, format);
    say(Kind::Log, format, args);
    va_end(args);
}

void warn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    say(Kind::Warn, format, args);
    va_end(args);
}

void warnOnce(const char* format, ...) {
    va_list args;
    va_start(args, format);
    say(Kind::WarnOnce, format, args);
    va_end(args);
}

void flushLogQueue() {
    if (!onMainThread())
        return;
    std::vector<Queued> lines;
    size_t dropped = 0;
    {
        // The lock ends before delivery: a sink that logs comes back here and would otherwise lock
        // the same mutex twice.
        std::lock_guard<std::mutex> lock(g_queueMutex);
        if (g_queue.empty() && g_dropped == 0)
            return;
        lines.swap(g_queue);
        dropped = g_dropped;
        g_dropped = 0;
    }
    for (const Queued& q : lines) deliver(q.kind, q.line);
    // With 1003 lines waiting, 1000 are delivered and this reports 3.
    if (dropped > 0)
        deliver(Kind::Log, std::to_string(dropped) + " more lines from other threads were dropped");
}

void setWarningsOnStderr(bool on) {
    g_warnOnStderr = on;
}

int addLogSink(LogSink sink) {
    sinks()[g_nextSink] = std::move(sink);
    return g_nextSink++;
}

void removeLogSink(int id) {
    sinks().erase(id);
}

}  // namespace kk

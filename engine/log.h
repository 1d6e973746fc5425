// The debug log: printf-style lines handed to every registered sink.
//
// Sinks are only ever called on the main thread (the one that runs the frames): a line
// logged on any other thread (the sound device opening, say) waits in a queue until the
// main thread hands it on, at its next frame or flushLogQueue().
#pragma once

#include <functional>
#include <string>

namespace kk {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A problem the player's family should hear about (a missing or broken file): the line goes
// to the sinks like any other and, once per distinct line, to standard error as well.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, but a line said before in this run is not said again, to the sinks either.
void warnOnce(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Tests that provoke warnings on purpose may keep standard error quiet.
void setWarningsOnStderr(bool on);

// Hands the lines other threads logged to the sinks, in order; nothing on another thread.
void flushLogQueue();

using LogSink = std::function<void(const std::string&)>;
// Returns an id for removeLogSink. Main thread only.
int addLogSink(LogSink sink);
void removeLogSink(int id);

}  // namespace kk

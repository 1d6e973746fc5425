// The debug log: printf-style lines handed to every registered sink.
#pragma once

#include <functional>
#include <string>

namespace kk {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A problem the player's family should hear about (a missing or broken file): the line goes
// to the sinks like any other and, once per distinct line, to standard error as well.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Tests that provoke warnings on purpose may keep standard error quiet.
void setWarningsOnStderr(bool on);

using LogSink = std::function<void(const std::string&)>;
// Returns an id for removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int id);

}  // namespace kk

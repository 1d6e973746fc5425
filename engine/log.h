// The debug log: printf-style lines handed to every registered sink.
#pragma once

#include <functional>
#include <string>

namespace kk {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string&)>;
// Returns an id for removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int id);

}  // namespace kk

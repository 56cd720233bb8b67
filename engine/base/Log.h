#pragma once
// The platform log: one line per message on stderr, printf-style (line
// breaks inside a message are written as \n).
// Tests may install a sink to read what was logged.
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Error };

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Cold: the compiler moves every error branch out of the hot code around it.
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2), cold));

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces the sink (empty = back to stderr). Returns the previous one.
LogSink setLogSink(LogSink sink);

}  // namespace engine

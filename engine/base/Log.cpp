/*
 * Formats a message into a fixed buffer and hands it to the installed sink, or to stderr when
 * there is none. One mutex covers both delivery and replacement of the sink.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}

LogSink& sink() {
  static LogSink s;
  return s;
}

void emit(LogLevel level, const char* fmt, va_list args) {
  // Longer messages are cut to 2047 characters plus the terminator.
  char buffer[2048];
  vsnprintf(buffer, sizeof buffer, fmt, args);
  std::lock_guard<std::mutex> lock(sinkMutex());
  if (sink()) {
    // Runs with the mutex held, so a sink must not log or call setLogSink() itself.
    sink()(level, buffer);
    return;
  }
  std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", buffer);
}

}  // namespace

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  emit(LogLevel::Debug, fmt, args);
  va_end(args);
}

void logError(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  emit(LogLevel::Error, fmt, args);
  va_end(args);
}

LogSink setLogSink(LogSink s) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  LogSink previous = std::move(sink());
  sink() = std::move(s);
  return previous;
}

}  // namespace engine

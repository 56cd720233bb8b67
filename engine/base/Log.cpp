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

// A message quotes names and text from files, which may hold line breaks;
// written as \n and \r, every message stays the one line it is meant to be.
std::string onOneLine(const char* text) {
  std::string line;
  for (const char* c = text; *c; ++c) {
    if (*c == '\n')
      line += "\\n";
    else if (*c == '\r')
      line += "\\r";
    else
      line += *c;
  }
  return line;
}

void emit(LogLevel level, const char* fmt, va_list args) {
  char buffer[2048];
  vsnprintf(buffer, sizeof buffer, fmt, args);
  const std::string line = onOneLine(buffer);
  std::lock_guard<std::mutex> lock(sinkMutex());
  if (sink()) {
    sink()(level, line);
    return;
  }
  std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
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

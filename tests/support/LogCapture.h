#pragma once
// Collects the error lines logged while it lives (the sink is restored after).
#include <string>
#include <vector>

#include "engine/base/Log.h"

class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
  }
  ~LogCapture() { engine::setLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> errors;

 private:
  engine::LogSink previous_;
};

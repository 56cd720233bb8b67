#pragma once
// Collects the lines logged while it lives (the sink is restored after).
#include <string>
#include <vector>

#include "engine/base/Log.h"

class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
      lines.push_back(line);
    });
  }
  ~LogCapture() { engine::setLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines that contain `fragment`, debug and error alike.
  int count(const std::string& fragment) const {
    int n = 0;
    for (auto& line : lines) n += line.find(fragment) != std::string::npos;
    return n;
  }

  std::vector<std::string> errors;
  std::vector<std::string> lines;

 private:
  engine::LogSink previous_;
};

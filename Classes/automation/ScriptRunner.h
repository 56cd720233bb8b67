#pragma once
// Runs an automation script one command per line. It is stepped once per
// frame: step() executes commands until one needs frames to pass, and
// reports when the script has ended or failed. Lines that are empty or
// start with '#' are skipped.
#include <string>
#include <vector>

#include "automation/AutomationTarget.h"

class ScriptRunner {
 public:
  enum class Status { Running, Finished, Failed };

  ScriptRunner(AutomationTarget& target, std::string sourceName, std::vector<std::string> lines);
  static bool loadFile(const std::string& path, std::vector<std::string>& lines, std::string& error);

  // Call before each frame; Running means "advance one frame, then call again".
  Status step();
  // "FILE:LINE: what went wrong" once failed.
  const std::string& error() const { return error_; }

 private:
  struct Pending {
    enum class Kind { None, Frames, UntilIdle, Drag, PlayHints } kind = Kind::None;
    int framesLeft = 0;
    std::vector<engine::Vec2> dragPoints;  // remaining points, last one ends the touch
  };

  bool execute(const std::string& line);
  bool fail(const std::string& message);
  bool startDrag(engine::Vec2 from, engine::Vec2 to);
  bool hintedCells(engine::Vec2& from, engine::Vec2& to);
  bool expect(const std::vector<std::string>& words);

  AutomationTarget& target_;
  std::string sourceName_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
  Pending pending_;
  std::string error_;
  Status status_ = Status::Running;
};

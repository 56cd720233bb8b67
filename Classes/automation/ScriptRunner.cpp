/*
 * Runs a script as a state machine that step() drives, one call a frame. A step first advances the
 * wait or drag in pending_; once that is over it executes lines until one leaves something
 * pending, so instant commands run back to back within one step. execute() checks a command's
 * arguments before it acts on the target. A failure goes through fail(), which records the text
 * and ends the run: later steps only return the status.
 */
#include "automation/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "automation/JsonPath.h"
#include "engine/base/JsonText.h"

namespace {

// Turns script seconds into steps, so waits last as long as written only when step() is called at
// this rate of game time.
constexpr int kFramesPerSecond = 60;
constexpr int kDragSteps = 6;

// The blanks that split words, so that a line of blanks has no words.
constexpr const char* kBlanks = " \t\r\n\v\f";

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(kBlanks);
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(kBlanks);
  return s.substr(a, b - a + 1);
}

// Runs of blanks count as one separator and there is no quoting, so a node name or file path with
// a blank in it cannot be one argument.
std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Script numbers stay well inside int and long, so every conversion below is
// defined; a billion frames is over half a year of game time.
constexpr double kLargestNumber = 1e9;

bool toNumber(const std::string& s, double& out) {
  // strtod reads an empty text as 0 and stops right at its end, which would pass the check below.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The whole text must be used up, so "12px" fails at the 'p'; "inf" and "nan" parse but are not
  // finite.
  return *end == '\0' && std::isfinite(out);
}

// A script value: JSON when it parses, else the bare word as a string.
nlohmann::json scriptValue(const std::string& text) {
  try {
    // So 5 becomes a number and true a boolean, while a bare word such as menu becomes a string;
    // "5" in quotes stays a string.
    return engine::parseJsonText(text);
  } catch (const engine::JsonTextFault&) {
    return nlohmann::json(text);
  }
}

// The return value tells whether the two can be compared at all, and `ok` holds the outcome.
// Equality works across types, so a string != 3 holds, but the ordering operators need numbers on
// both sides.
bool compare(const nlohmann::json& actual, const std::string& op, const nlohmann::json& expected, bool& ok) {
  if (op == "==") return ok = actual == expected, true;
  if (op == "!=") return ok = actual != expected, true;
  if (!actual.is_number() || !expected.is_number()) return false;
  double a = actual.get<double>(), e = expected.get<double>();
  if (op == "<") return ok = a < e, true;
  if (op == "<=") return ok = a <= e, true;
  if (op == ">") return ok = a > e, true;
  if (op == ">=") return ok = a >= e, true;
  return false;
}

}  // namespace

ScriptRunner::ScriptRunner(AutomationTarget& target, std::string sourceName, std::vector<std::string> lines)
    : target_(target), sourceName_(std::move(sourceName)), lines_(std::move(lines)) {}

bool ScriptRunner::loadFile(const std::string& path, std::vector<std::string>& lines, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open the script";
    return false;
  }
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // A directory opens like a file and reads as nothing at all.
  if (in.bad() || !in.eof()) {
    lines.clear();
    error = path + ": cannot read the script";
    return false;
  }
  return true;
}

bool ScriptRunner::fail(const std::string& message) {
  std::ostringstream out;
  // next_ has already moved past the line being run, so it is that line's number counted from 1.
  // This also holds for a wait that times out later, which is reported at the line that started
  // it.
  out << sourceName_ << ":" << next_ << ": " << message;
  if (next_ >= 1 && next_ <= lines_.size()) out << " (in '" << trim(lines_[next_ - 1]) << "')";
  error_ = out.str();
  status_ = Status::Failed;
  return false;
}

ScriptRunner::Status ScriptRunner::step() {
  if (status_ != Status::Running) return status_;
  switch (pending_.kind) {
    case Pending::Kind::Frames:
      // "frames 3" stores 2 in the step that reads it; the next two steps count down to 0 and the
      // third runs the following line.
      if (pending_.framesLeft > 0) {
        --pending_.framesLeft;
        return Status::Running;
      }
      break;
    case Pending::Kind::UntilIdle:
      // Idleness is tested before the time limit, so a board that settles on the very last step
      // still passes. With a limit of one second the count starts at 59, and the 60th busy step
      // fails.
      if (!target_.boardAcceptsSwap()) {
        if (pending_.framesLeft-- <= 0) {
          pending_.kind = Pending::Kind::None;
          fail("the board did not become idle in time");
          return status_;
        }
        return Status::Running;
      }
      break;
    case Pending::Kind::PlayHints:
      if (!target_.levelAwaitsAnswer()) {
        if (pending_.framesLeft-- <= 0) {
          pending_.kind = Pending::Kind::None;
          fail("the level did not come to its result or out-of-moves offer in time");
          return status_;
        }
        engine::Vec2 from, to;
        // The whole swap goes in within one step, unlike a drag. When no hint is found the step
        // just passes, and the search is repeated on the next one until time runs out.
        if (target_.boardAcceptsSwap() && hintedCells(from, to)) {
          target_.touch(AutomationTarget::TouchPhase::Began, from);
          target_.touch(AutomationTarget::TouchPhase::Moved, to);
          target_.touch(AutomationTarget::TouchPhase::Ended, to);
        }
        return Status::Running;
      }
      break;
    case Pending::Kind::Drag: {
      // startDrag() queues at least one point and the drag ends with the last, so the list is
      // never empty here.
      engine::Vec2 p = pending_.dragPoints.front();
      pending_.dragPoints.erase(pending_.dragPoints.begin());
      if (!pending_.dragPoints.empty()) {
        target_.touch(AutomationTarget::TouchPhase::Moved, p);
        return Status::Running;
      }
      target_.touch(AutomationTarget::TouchPhase::Moved, p);
      // The finger lifts in the same step as its last move, and the script goes on to its next
      // line at once.
      target_.touch(AutomationTarget::TouchPhase::Ended, p);
      break;
    }
    case Pending::Kind::None: break;
  }
  // Reached only when nothing is left to wait for. It is cleared before the loop because the loop
  // takes a set kind as the sign that a new line needs more steps.
  pending_.kind = Pending::Kind::None;

  while (next_ < lines_.size()) {
    std::string line = trim(lines_[next_++]);
    if (line.empty() || line[0] == '#') continue;
    if (!execute(line)) return status_;
    if (pending_.kind != Pending::Kind::None) return Status::Running;
  }
  status_ = Status::Finished;
  return status_;
}

// Presses now and leaves the moves to the next six steps. From x 100 to 160 they fall on 110, 120
// and so on up to 160, the last one on the target itself.
bool ScriptRunner::startDrag(engine::Vec2 from, engine::Vec2 to) {
  target_.touch(AutomationTarget::TouchPhase::Began, from);
  pending_.kind = Pending::Kind::Drag;
  pending_.dragPoints.clear();
  for (int i = 1; i <= kDragSteps; ++i) pending_.dragPoints.push_back(from + (to - from) * (float(i) / kDragSteps));
  return true;
}

// Stops at the first lookup that fails, so `from` may be filled in although the result is false;
// use the points only on true.
bool ScriptRunner::hintedCells(engine::Vec2& from, engine::Vec2& to) {
  int fromRow = 0, fromCol = 0, toRow = 0, toCol = 0;
  float cell = 0;
  return target_.findHintSwap(fromRow, fromCol, toRow, toCol) && target_.findCellCentre(fromRow, fromCol, from, cell) &&
         target_.findCellCentre(toRow, toCol, to, cell);
}

bool ScriptRunner::execute(const std::string& line) {
  auto w = words(line);
  // There is a first word because step() passes on only trimmed, non-empty lines, and trim()
  // strips the same blanks that words() splits at.
  const std::string& cmd = w[0];
  auto needs = [&](size_t n) {
    if (w.size() == n + 1) return true;
    return fail(cmd + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
  };
  auto numberText = [&](const std::string& text, double& out, double perUnit) {
    if (!toNumber(text, out)) return fail("'" + text + "' is not a number");
    // The limit applies after scaling: 20000000 seconds would be 1.2 billion frames and is
    // refused, though the number itself is below the limit.
    if (std::fabs(out) * perUnit > kLargestNumber) return fail("'" + text + "' is too large");
    return true;
  };
  auto number = [&](size_t i, double& out) { return numberText(w[i], out, 1); };
  // Seconds of game time, counted in frames.
  auto duration = [&](size_t i, double& out) {
    if (!numberText(w[i], out, kFramesPerSecond)) return false;
    // fail() returns false, so the expression is false with the error already set.
    return out >= 0 || fail("'" + w[i] + "' is a negative duration");
  };
  // Frames, rows, key codes and clock seconds come whole.
  auto wholeText = [&](const std::string& text, double& out) {
    if (!numberText(text, out, 1)) return false;
    if (out != std::floor(out)) return fail("'" + text + "' is not a whole number");
    return out >= 0 || fail("'" + text + "' is negative");
  };
  auto whole = [&](size_t i, double& out) { return wholeText(w[i], out); };
  // A point a finger could touch: inside the frame.
  auto point = [&](size_t i, engine::Vec2& out) {
    double x = 0, y = 0;
    if (!number(i, x) || !number(i + 1, y)) return false;
    const engine::Size frame = target_.frameSize();
    if (x < 0 || y < 0 || x > frame.width || y > frame.height)
      return fail(w[i] + " " + w[i + 1] + " is outside the " + std::to_string(int(frame.width)) + "x" +
                  std::to_string(int(frame.height)) + " frame");
    out = {float(x), float(y)};
    return true;
  };

  if (cmd == "frames" || cmd == "wait") {
    double v = 0;
    if (!needs(1) || !(cmd == "frames" ? whole(1, v) : duration(1, v))) return false;
    // Rounds to whole frames: "wait 0.5" gives 30, while "wait 0.001" gives 0 and leaves nothing
    // pending.
    int n = cmd == "frames" ? int(v) : int(std::lround(v * kFramesPerSecond));
    if (n > 0) {
      pending_.kind = Pending::Kind::Frames;
      pending_.framesLeft = n - 1;
    }
    return true;
  }
  if (cmd == "until-idle") {
    double seconds = 30;
    if (w.size() > 2) return fail("until-idle takes at most one argument");
    if (w.size() == 2 && !duration(1, seconds)) return false;
    // An idle board costs no step: the next line runs at once.
    if (target_.boardAcceptsSwap()) return true;
    pending_.kind = Pending::Kind::UntilIdle;
    pending_.framesLeft = int(std::lround(seconds * kFramesPerSecond)) - 1;
    return true;
  }
  if (cmd == "touch") {
    engine::Vec2 p;
    if (!needs(2) || !point(1, p)) return false;
    target_.touch(AutomationTarget::TouchPhase::Began, p);
    target_.touch(AutomationTarget::TouchPhase::Ended, p);
    return true;
  }
  if (cmd == "drag") {
    engine::Vec2 from, to;
    if (!needs(4) || !point(1, from) || !point(3, to)) return false;
    return startDrag(from, to);
  }
  if (cmd == "tap") {
    if (!needs(1)) return false;
    engine::Vec2 p;
    if (!target_.findNodeCentre(w[1], p)) return fail("no visible node named '" + w[1] + "'");
    target_.touch(AutomationTarget::TouchPhase::Began, p);
    target_.touch(AutomationTarget::TouchPhase::Ended, p);
    return true;
  }
  // Whatever the refills brought, the move the hint would show: scripts
  // can play on without knowing the board.
  if (cmd == "swipe" && w.size() == 2 && w[1] == "hint") {
    engine::Vec2 from, to;
    if (!hintedCells(from, to)) return fail("the hint search finds no swap");
    return startDrag(from, to);
  }
  if (cmd == "play-hints") {
    double seconds = 120;
    if (w.size() > 2) return fail("play-hints takes at most one argument");
    if (w.size() == 2 && !duration(1, seconds)) return false;
    if (target_.levelAwaitsAnswer()) return true;
    pending_.kind = Pending::Kind::PlayHints;
    pending_.framesLeft = int(std::lround(seconds * kFramesPerSecond)) - 1;
    return true;
  }
  // "swipe hint" has been dealt with above; tested here, it would fail for its number of
  // arguments.
  if (cmd == "swipe") {
    double row = 0, col = 0;
    if (!needs(3) || !whole(1, row) || !whole(2, col)) return false;
    engine::Vec2 p;
    float cell = 0;
    if (!target_.findCellCentre(int(row), int(col), p, cell))
      return fail("no board cell " + w[1] + " " + w[2] + " on screen");
    // The drag runs one cell's width from the centre, which ends at the centre of the neighbour.
    engine::Vec2 d;
    if (w[3] == "left")
      d = {-cell, 0};
    else if (w[3] == "right")
      d = {cell, 0};
    else if (w[3] == "up")
      d = {0, -cell};  // frame pixels grow downwards
    else if (w[3] == "down")
      d = {0, cell};
    else
      return fail("direction must be left, right, up or down");
    return startDrag(p, p + d);
  }
  if (cmd == "key") {
    if (!needs(1)) return false;
    double code = 6;
    // "back" keeps the preset code; any other word must be a whole number and overwrites it.
    if (w[1] != "back" && !whole(1, code)) return false;
    target_.releaseKey(int(code));
    return true;
  }
  if (cmd == "host") {
    if (w.size() < 2) return fail("host takes a callback name and a JSON value");
    // The search starts behind the word "host", so a callback name that also occurs in it is not
    // found there. The value is cut from the line itself, because splitting into words would lose
    // the blanks inside JSON strings.
    size_t at = line.find(w[1], 4) + w[1].size();
    std::string json = trim(line.substr(at));
    nlohmann::json value;
    try {
      // Without a value the callback receives JSON null.
      if (!json.empty()) value = engine::parseJsonText(json);
    } catch (const engine::JsonTextFault& e) {
      return fail(std::string("the host value is not valid JSON (") + e.what() + ")");
    }
    std::string error;
    if (!target_.deliverHostCallback(w[1], value, error)) return fail(error);
    return true;
  }
  if (cmd == "clock") {
    if (!needs(1)) return false;
    double s = 0;
    if (w[1].empty() || w[1][0] != '+') return fail("clock takes +SECONDS");
    // The number after the plus must be whole and not negative, so "+-5" is refused and a script
    // can only move the clock forward.
    if (!wholeText(w[1].substr(1), s)) return false;
    target_.advanceClock(long(s));
    return true;
  }
  if (cmd == "dump") {
    if (!needs(1)) return false;
    std::ofstream out(w[1]);
    out << target_.state().dump(2) << "\n";
    // A full disk shows only when the buffer is written out.
    out.close();
    // This also catches a file that could not be opened, since the stream then stays failed
    // through the write and the close.
    if (!out) return fail("cannot write " + w[1]);
    return true;
  }
  if (cmd == "screenshot") {
    if (!needs(1)) return false;
    std::string error;
    if (!target_.screenshot(w[1], error)) return fail(error);
    return true;
  }
  if (cmd == "expect") return expect(w);
  return fail("unknown command '" + cmd + "'");
}

bool ScriptRunner::expect(const std::vector<std::string>& w) {
  if (w.size() < 4) return fail("expect takes a path, an operator and a value");
  std::string valueText;
  // The words are joined by single blanks, so a value with several blanks in a row cannot be
  // matched exactly.
  for (size_t i = 3; i < w.size(); ++i) valueText += (i > 3 ? " " : "") + w[i];
  // Kept in a local because `actual` points into it until the messages below are built.
  nlohmann::json state = target_.state();
  const nlohmann::json* actual = findJsonPath(state, w[1]);
  nlohmann::json expected = scriptValue(valueText);
  bool ok = false;
  // A path that leads nowhere fails with every operator, != included.
  if (!actual) return fail("expected " + w[1] + " " + w[2] + " " + valueText + ", but there is no " + w[1]);
  if (!compare(*actual, w[2], expected, ok)) return fail("operator " + w[2] + " cannot compare " + actual->dump());
  if (!ok) return fail("expected " + w[1] + " " + w[2] + " " + valueText + ", got " + actual->dump());
  return true;
}

// An automation script, run against a stand-in for the game for at most a
// few thousand frames, and the same text as the game's command line.
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "automation/LaunchOptions.h"
#include "automation/ScriptRunner.h"
#include "engine/base/JsonValue.h"
#include "fuzz/stage/FuzzStage.h"

namespace {

constexpr const char* kScript = "fuzz.script";
// Bounds an input whose runner keeps answering Running; without it one such script could hold the
// fuzzer for good.
constexpr int kMostFrames = 5000;

// Answers as the game would on a play screen, without one.
class StandIn : public AutomationTarget {
 public:
  void touch(TouchPhase, const engine::Vec2&) override {}
  void releaseKey(int) override {}
  bool findNodeCentre(const std::string& name, engine::Vec2& p) override {
    p = {240, 400};
    return name == "touchPlayBtn";
  }
  // Point and size are filled in even for a cell off the board, where only the result says no: row
  // 2, column 3 gives (150, 100) and true, row 9 gives false.
  bool findCellCentre(int row, int col, engine::Vec2& p, float& cell) override {
    p = {float(col * 50), float(row * 50)};
    cell = 50;
    return row >= 0 && row < 9 && col >= 0 && col < 9;
  }
  bool findHintSwap(int& fromRow, int& fromCol, int& toRow, int& toCol) override {
    fromRow = 1, fromCol = 2, toRow = 2, toCol = 2;
    return true;
  }
  // Counts its own calls, not frames: the 7th, 14th and so on are accepted, so a script meets
  // refusals first. levelAwaitsAnswer() turns true once this has been asked 301 times.
  bool boardAcceptsSwap() override { return ++frames_ % 7 == 0; }
  bool levelAwaitsAnswer() override { return frames_ > 300; }
  bool deliverHostCallback(const std::string& name, const nlohmann::json& value, std::string&) override {
    return !(name + engine::valueFromJson(value).toJson()).empty();
  }
  void advanceClock(long) override {}
  nlohmann::json state() override {
    return {{"scene", "play"},
            {"frame", frames_},
            {"data", {{"lives", 15}, {"gems", 120}, {"levels", {{"1", {{"result", 2}}}}}}},
            {"play", {{"score", 1500}, {"moves", 12}, {"goals", {3, 0, 7}}}},
            {"popups", {"PauseLayer"}}};
  }
  bool screenshot(const std::string&, std::string&) override { return true; }
  engine::Size frameSize() override { return {720, 1280}; }

 private:
  int frames_ = 0;
};

// "dump FILE" writes where the script says; only names inside the working
// folder are let through.
bool dumpsOutsideTheFolder(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string command, file;
    // `dump out.json` passes, `dump a/out.json` does not; words past the second are ignored.
    if (words >> command >> file && command == "dump" && file.find('/') != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // libFuzzer calls this once before the first input. The working folder must be the scratch one
  // before any script runs, since relative dump names land there and the clean-up after each run
  // empties the current folder.
  std::filesystem::create_directories(fuzz::scratchFolder() + "work");
  if (chdir((fuzz::scratchFolder() + "work").c_str()) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::inputText(data, size);
  std::vector<std::string> lines = splitLines(text);
  // -1 tells libFuzzer to keep the input out of its corpus.
  if (dumpsOutsideTheFolder(lines)) return -1;
  StandIn game;
  ScriptRunner runner(game, kScript, lines);
  for (int frame = 0; frame < kMostFrames && runner.step() == ScriptRunner::Status::Running; ++frame) {
  }
  // Files dumped by this input must not be there for the next.
  for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());

  // Split at white space alone, without quoting. A refused command line is as good a result as an
  // accepted one, so the return value is dropped.
  std::vector<std::string> args;
  std::istringstream words(text);
  for (std::string word; words >> word;) args.push_back(word);
  LaunchOptions options;
  std::string error;
  parseLaunchOptions(args, options, error);
  return 0;
}

/*
 * Tests the script language that drives the game, without a game: ScriptRunner works on a
 * FakeTarget that logs touches, keys, host calls and clock changes, and answers questions about
 * board, nodes and state from plain fields. run() steps a script to its end and counts frames on
 * the target, so the touch log shows what happened and on which frame. The last test covers the
 * command-line options, which need no target.
 */
#include "automation/ScriptRunner.h"

#include <gtest/gtest.h>

#include "automation/LaunchOptions.h"
#include "support/TempDir.h"

namespace {

// Records what the script did and serves a settable state.
struct FakeTarget : AutomationTarget {
  // Touches are logged as phase@frame:x,y with the coordinates cut to whole numbers, such as
  // "began@0:30,20"; the other entries carry no frame.
  std::vector<std::string> events;
  // The JSON library turns a list of string-keyed pairs into an object and other lists into
  // arrays, so `data` is an object and `popups` an array of one name.
  nlohmann::json current = {{"scene", "menu"}, {"data", {{"lives", 15}}}, {"popups", {"PauseLayer"}}};
  bool idle = true;
  bool hasHint = true;
  int framesToAnswer = -1;  // the frame from which the level awaits an answer; -1: never
  // Advanced only by run(), once for each step that leaves the script running.
  int frame = 0;

  void touch(TouchPhase phase, const engine::Vec2& p) override {
    // Indexed by the phase's numeric value, so the order here must match that of TouchPhase.
    const char* names[] = {"began", "moved", "ended"};
    events.push_back(std::string(names[int(phase)]) + "@" + std::to_string(frame) + ":" + std::to_string(int(p.x)) +
                     "," + std::to_string(int(p.y)));
  }
  void releaseKey(int code) override { events.push_back("key" + std::to_string(code)); }
  bool findNodeCentre(const std::string& name, engine::Vec2& p) override {
    // The point is filled in even for an unknown name; only the return value tells whether the
    // node exists.
    p = {100, 200};
    return name == "touchPlayBtn";
  }
  bool findCellCentre(int row, int col, engine::Vec2& p, float& cell) override {
    // The column gives x and the row gives y: row 2, column 3 has its centre at 30,20.
    p = {float(col * 10), float(row * 10)};
    cell = 10;
    return true;
  }
  bool findHintSwap(int& fromRow, int& fromCol, int& toRow, int& toCol) override {
    // The swap goes one row down, from 20,10 to 20,20 in touch coordinates, and is filled in even
    // when `hasHint` is false.
    fromRow = 1, fromCol = 2, toRow = 2, toCol = 2;
    return hasHint;
  }
  bool boardAcceptsSwap() override { return idle; }
  // The first test keeps the -1 default from counting as a frame already reached.
  bool levelAwaitsAnswer() override { return framesToAnswer >= 0 && frame >= framesToAnswer; }
  bool deliverHostCallback(const std::string& name, const nlohmann::json& v, std::string&) override {
    events.push_back("host " + name + " " + v.dump());
    return true;
  }
  void advanceClock(long s) override { events.push_back("clock+" + std::to_string(s)); }
  nlohmann::json state() override { return current; }
  bool screenshot(const std::string&, std::string&) override { return true; }
  // The out-of-frame cases in FailuresNameTheLine depend on this size.
  engine::Size frameSize() override { return {480, 800}; }
};

// Runs the script to its end; returns the status and the frames it took.
ScriptRunner::Status run(FakeTarget& t, std::vector<std::string> lines, std::string* error = nullptr) {
  // The target must outlive the runner, and the script must end by itself, since the loop below
  // has no frame limit of its own.
  ScriptRunner runner(t, "test.script", std::move(lines));
  ScriptRunner::Status s;
  while ((s = runner.step()) == ScriptRunner::Status::Running) ++t.frame;
  if (error) *error = runner.error();
  return s;
}

TEST(ScriptRunner, FramesAndWaitAdvanceExactlyThatManyFrames) {
  FakeTarget t;
  EXPECT_EQ(run(t, {"frames 3", "key back", "wait 0.5", "# comment", "", "key 56"}), ScriptRunner::Status::Finished);
  // 3 frames plus half a second at 60 frames a second, 30 more, make 33; the keys, the comment and
  // the empty line take none.
  EXPECT_EQ(t.frame, 33);
  EXPECT_EQ(t.events, (std::vector<std::string>{"key6", "key56"}));
}

TEST(ScriptRunner, DragAndSwipeSpreadTheMovesOverFrames) {
  FakeTarget t;
  run(t, {"swipe 2 3 right"});
  // The press and the release enclose six further events. One cell to the right of 30,20 is 40,20,
  // where the finger lifts.
  ASSERT_EQ(t.events.size(), 8u);
  EXPECT_EQ(t.events.front(), "began@0:30,20");
  EXPECT_EQ(t.events.back(), "ended@6:40,20");
  EXPECT_EQ(t.frame, 6);
}

TEST(ScriptRunner, SwipeHintDragsFromTheHintedCellOntoItsPartner) {
  FakeTarget t;
  run(t, {"swipe hint"});
  ASSERT_EQ(t.events.size(), 8u);
  EXPECT_EQ(t.events.front(), "began@0:20,10");
  EXPECT_EQ(t.events.back(), "ended@6:20,20");

  FakeTarget dead;
  dead.hasHint = false;
  std::string error;
  EXPECT_EQ(run(dead, {"swipe hint"}, &error), ScriptRunner::Status::Failed);
  EXPECT_NE(error.find("the hint search finds no swap"), std::string::npos) << error;
  // The missing hint is noticed before the finger goes down, so no touch is left half done.
  EXPECT_TRUE(dead.events.empty());
}

TEST(ScriptRunner, PlayHintsSwipesWhileIdleUntilTheLevelAwaitsAnAnswer) {
  FakeTarget t;
  t.framesToAnswer = 3;
  EXPECT_EQ(run(t, {"play-hints", "key back"}), ScriptRunner::Status::Finished);
  EXPECT_EQ(t.frame, 3);
  // Each of these swipes is three events within a single frame, unlike the swipe command, which
  // takes six frames: 2 x 3 + 1 = 7.
  ASSERT_EQ(t.events.size(), 7u);  // a whole swipe on each of the frames 1 and 2, then the key
  EXPECT_EQ(t.events[0], "began@1:20,10");
  EXPECT_EQ(t.events[2], "ended@1:20,20");
  EXPECT_EQ(t.events.back(), "key6");

  FakeTarget endless;
  // A board that never accepts a swap gets none, and the limit of 1 second runs out after 60
  // frames.
  endless.idle = false;
  std::string error;
  EXPECT_EQ(run(endless, {"play-hints 1"}, &error), ScriptRunner::Status::Failed);
  EXPECT_EQ(endless.frame, 60);
  EXPECT_TRUE(endless.events.empty());
  EXPECT_NE(error.find("did not come to its result"), std::string::npos) << error;
}

TEST(ScriptRunner, TapHostAndClockReachTheTarget) {
  FakeTarget t;
  EXPECT_EQ(run(t, {"tap touchPlayBtn", R"(host purchaseCallback {"productId":1,"result":1})", "clock +300"}),
            ScriptRunner::Status::Finished);
  // The tap presses and releases within one frame. The host value is logged after parsing and
  // dumping; its keys come out sorted, which is the order they were written in here.
  EXPECT_EQ(t.events, (std::vector<std::string>{"began@0:100,200", "ended@0:100,200",
                                                R"(host purchaseCallback {"productId":1,"result":1})", "clock+300"}));
}

TEST(ScriptRunner, ExpectComparesStateValues) {
  FakeTarget t;
  // Text on the right may be bare or quoted, and a path may go into an object by name or an array
  // by index.
  EXPECT_EQ(run(t, {"expect data.lives == 15", "expect data.lives >= 10", "expect scene == menu",
                    "expect scene == \"menu\"", "expect popups[0] != \"ShopLayer\""}),
            ScriptRunner::Status::Finished);
}

TEST(ScriptRunner, FailuresNameTheLine) {
  struct Case {
    std::vector<std::string> lines;
    std::string fragment;
  };
  const Case cases[] = {
      {{"frames 1", "expect data.lives == 14"}, "test.script:2: expected data.lives == 14, got 15"},
      {{"expect data.gems == 0"}, "test.script:1: expected data.gems == 0, but there is no data.gems"},
      {{"jump 3"}, "test.script:1: unknown command 'jump'"},
      {{"frames x"}, "test.script:1: 'x' is not a number"},
      // Numbers no int holds, or none at all, are refused before any conversion.
      {{"frames nan"}, "'nan' is not a number"},
      {{"wait inf"}, "'inf' is not a number"},
      {{"frames 1e20"}, "'1e20' is too large"},
      {{"wait 1e8"}, "'1e8' is too large"},
      {{"until-idle 1e300"}, "'1e300' is too large"},
      {{"swipe 1e30 0 left"}, "'1e30' is too large"},
      {{"clock +1e300"}, "'1e300' is too large"},
      {{"key 1e99"}, "'1e99' is too large"},
      // Arguments a game could not mean are refused, not rounded or taken as zero.
      {{"frames 1.5"}, "test.script:1: '1.5' is not a whole number"},
      {{"frames -1"}, "'-1' is negative"},
      {{"wait -0.5"}, "'-0.5' is a negative duration"},
      {{"until-idle -1"}, "'-1' is a negative duration"},
      {{"play-hints -1"}, "'-1' is a negative duration"},
      {{"key -1"}, "'-1' is negative"},
      {{"key 6.5"}, "'6.5' is not a whole number"},
      {{"key home"}, "'home' is not a number"},
      {{"swipe 1.5 0 left"}, "'1.5' is not a whole number"},
      {{"swipe 0 -2 left"}, "'-2' is negative"},
      {{"clock +1.5"}, "'1.5' is not a whole number"},
      {{"touch -1 10"}, "-1 10 is outside the 480x800 frame"},
      {{"drag 10 10 10 801"}, "10 801 is outside the 480x800 frame"},
      {{"dump /dev/full"}, "test.script:1: cannot write /dev/full"},
      {{"touch 1"}, "test.script:1: touch takes 2 arguments"},
      {{"tap nothingHere"}, "no visible node named 'nothingHere'"},
      {{"host purchaseCallback {oops"}, "not valid JSON"},
      {{"expect scene < 3"}, "cannot compare"},
  };
  for (const auto& c : cases) {
    // A fresh target for each case keeps the frame count and the log of one script out of the
    // next.
    FakeTarget t;
    std::string error;
    EXPECT_EQ(run(t, c.lines, &error), ScriptRunner::Status::Failed);
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
}

TEST(ScriptRunner, HostileValuesAndPathsFailTheirLine) {
  // 100000 nested arrays are far beyond the 256 levels the parser accepts, so the value has to end
  // in an ordinary error and not exhaust the stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const struct {
    std::string line, fragment;
  } cases[] = {
      {"host purchaseCallback " + deep, "test.script:1: the host value is not valid JSON (JSON nests deeper than 256"},
      {R"(host purchaseCallback {"productId": 1e400})", "not valid JSON (malformed JSON: number overflow"},
      {"expect popups.99999999999999999999 == 1", "there is no popups.99999999999999999999"},
      {"expect data.lives == " + deep, "expected data.lives == [[["},
  };
  for (const auto& c : cases) {
    FakeTarget t;
    std::string error;
    EXPECT_EQ(run(t, {c.line}, &error), ScriptRunner::Status::Failed);
    // The message may quote the 200000-character value, so only its start is printed when the
    // check fails.
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error.substr(0, 200);
    EXPECT_TRUE(t.events.empty());
  }
  FakeTarget t;
  // The first line holds nothing but blanks and is skipped like an empty one; the second still
  // reads as two words.
  EXPECT_EQ(run(t, {"\v\f", "key\vback"}), ScriptRunner::Status::Finished) << "blanks of every kind split words";
  EXPECT_EQ(t.events, (std::vector<std::string>{"key6"}));
}

TEST(ScriptRunner, LoadsAFileLineByLineAndRefusesWhatIsNoReadableFile) {
  TempDir dir;
  std::vector<std::string> lines;
  std::string error;
  EXPECT_TRUE(ScriptRunner::loadFile(dir.write("a.script", "frames 1\n\nkey back"), lines, error));
  // The empty line is kept, so line numbers in later messages still match the file.
  EXPECT_EQ(lines, (std::vector<std::string>{"frames 1", "", "key back"}));
  // The second path is the directory itself, which exists but cannot be read as a script.
  for (const std::string& path : {dir.file("none.script"), dir.path()}) {
    // Emptied first, so that the last check shows a failed load adds no lines.
    lines.clear();
    EXPECT_FALSE(ScriptRunner::loadFile(path, lines, error)) << path;
    EXPECT_NE(error.find(path + ": cannot"), std::string::npos) << error;
    EXPECT_TRUE(lines.empty());
  }
}

TEST(ScriptRunner, UntilIdleWaitsForTheBoardOrFails) {
  FakeTarget t;
  t.idle = false;
  std::string error;
  EXPECT_EQ(run(t, {"until-idle 1"}, &error), ScriptRunner::Status::Failed);
  // The argument is in seconds: 1 second is 60 frames, after which the wait fails instead of going
  // on.
  EXPECT_EQ(t.frame, 60);
  EXPECT_NE(error.find("did not become idle"), std::string::npos);
}

TEST(LaunchOptions, ParsesValuesAndRejectsUnknownOptions) {
  LaunchOptions o;
  std::string error;
  ASSERT_TRUE(parseLaunchOptions({"--frame", "720x1280", "--seed", "7", "--script", "s.txt", "--store", "fail",
                                  "--assets", "a", "--assets", "b", "--start", "play", "--level", "3"},
                                 o, error))
      << error;
  EXPECT_EQ(o.frameWidth, 720);
  EXPECT_EQ(o.seed, 7);
  EXPECT_TRUE(o.runsHeadless());
  EXPECT_TRUE(o.storeFails);
  // A repeated --assets adds to the list in the order given and does not replace the earlier one.
  EXPECT_EQ(o.assetDirs, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(o.level, 3);
  // Levels run from 1 to 158, so 0 and 159 lie just outside. A lone --seed lacks its value, and
  // the last clock value is the largest a signed 64-bit number holds.
  for (auto bad : std::vector<std::vector<std::string>>{{"--fly"},
                                                        {"--frame", "big"},
                                                        {"--start", "shop"},
                                                        {"--seed"},
                                                        {"--level", "0"},
                                                        {"--level", "159"},
                                                        {"--level", "99999"},
                                                        {"--clock", "-1"},
                                                        {"--clock", "9223372036854775807"}}) {
    LaunchOptions x;
    EXPECT_FALSE(parseLaunchOptions(bad, x, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace

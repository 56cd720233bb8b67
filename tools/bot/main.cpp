// drupelle-bot: plays levels headless, on the real play screen or on the
// board model alone, and reports how they went; the level-design check and
// a benchmark of whole games.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BotOptions.h"
#include "BotPlayer.h"
#include "FastGame.h"
#include "LevelReport.h"
#include "LevelTally.h"
#include "StarsFromWins.h"
#include "app/AppDelegate.h"
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "automation/ExecutableDirectory.h"
#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/headless/HeadlessLoop.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "layer/LevelBoardReader.h"

namespace fs = std::filesystem;

namespace {

// Any fixed day will do: lives and rewards only need the same one every run.
constexpr int64_t kBotClock = 1767000000;

// Every game its own seed, the same whatever else the run plays.
long seedOfGame(long base, int level, int game) { return base * 1000003L + level * 1009L + game; }

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The process's resident memory, in whole megabytes; 0 where it cannot be read.
long residentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// One game of a level with its seed; empty when the level cannot be played.
using PlayGame = std::function<std::optional<GameOutcome>(int level, long seed)>;

// Plays the run the options ask for over `levels` and prints its lines;
// the exit code.
int playRun(const BotOptions& options, const std::vector<int>& levels, const PlayGame& playOne,
            std::map<int, LevelTally>& tallies) {
  const long baseSeed = options.hasSeed ? options.seed : long(std::time(nullptr));
  const long startRss = residentMegabytes();
  const auto runStart = std::chrono::steady_clock::now();
  long moves = 0;
  int checkedMoves = 0, faults = 0;
  auto playGame = [&](int level, int game) {
    const auto gameStart = std::chrono::steady_clock::now();
    const std::optional<GameOutcome> outcome = playOne(level, seedOfGame(baseSeed, level, game));
    if (!outcome) return false;
    LevelTally& tally = tallies[level];
    tally.level = level;
    tally.add(*outcome);
    tally.wallSeconds += secondsSince(gameStart);
    moves += outcome->moves;
    checkedMoves += outcome->checkedMoves;
    faults += outcome->faults;
    return true;
  };
  auto printLine = [](const LevelTally& tally) {
    std::printf("%s\n", tally.line().c_str());
    std::fflush(stdout);
  };
  if (options.moves == 0) {
    for (int level : levels) {
      for (int game = 0; game < options.games; ++game)
        if (!playGame(level, game)) return 1;
      printLine(tallies[level]);
    }
  } else {
    for (int round = 0; moves < options.moves && !levels.empty(); ++round) {
      for (size_t k = 0; k < levels.size() && moves < options.moves; ++k)
        if (!playGame(levels[k], round)) return 1;
      if (options.check)
        std::fprintf(stderr, "drupelle-bot: round %d: %ld moves; %s\n", round + 1, moves,
                     checkLine(checkedMoves, faults, startRss, residentMegabytes()).c_str());
    }
    for (const auto& [level, tally] : tallies) printLine(tally);
  }
  int games = 0;
  for (const auto& [level, tally] : tallies) games += tally.games;
  if (options.check) std::printf("%s\n", checkLine(checkedMoves, faults, startRss, residentMegabytes()).c_str());
  std::printf("%s\n", summaryLine(games, moves, secondsSince(runStart)).c_str());
  return 0;
}

std::vector<int> levelsOf(const BotOptions& options) {
  std::vector<int> levels;
  const int first = options.all ? 1 : options.level, last = options.all ? DataHandle::kLevelCount : options.level;
  for (int level = first; level <= last; ++level) levels.push_back(level);
  return levels;
}

// Every game on the real play screen, frame by frame.
int runOnScreen(const BotOptions& options) {
  engine::HeadlessLoop loop;
  BotPlayer player(loop);
  player.checkSettledMoves(options.check);
  HostBridge::setHost(&player);
  engine::Director::getInstance()->setView(engine::View::create("Drupelle"));
  // Start-up hands over to a play screen, so no menu or map is left to act on its own.
  setStartScreen(StartScreen::Play, options.all ? 1 : options.level);
  AppDelegate app;
  int code = 0;
  if (!loop.start(app) || !player.startUp()) {
    std::fprintf(stderr, "drupelle-bot: the game did not start\n");
    code = 1;
  } else {
    std::map<int, LevelTally> tallies;
    code = playRun(
        options, levelsOf(options),
        [&player](int level, long seed) -> std::optional<GameOutcome> {
          engine::AudioEngine::getInstance()->clearRequests();
          const GameOutcome outcome = player.play(level, seed);
          if (!outcome.noPlayScreen) return outcome;
          std::fprintf(stderr, "drupelle-bot: level %d: the play screen did not open\n", level);
          return std::nullopt;
        },
        tallies);
  }
  loop.finish();
  HostBridge::setHost(nullptr);
  return code;
}

// Every game on the board model alone; the levels it does not rule are left out.
int runFast(const BotOptions& options) {
  struct Level {
    BoardLevel rules;
    std::array<int, 3> thresholds;
  };
  std::map<int, Level> ruled;
  std::vector<int> levels;
  std::vector<LevelReportEntry> entries;
  for (int level : levelsOf(options)) {
    std::optional<BoardLevel> rules = readBoardLevel(level);
    if (!rules) {
      std::fprintf(stderr, "drupelle-bot: level %d cannot be read\n", level);
      return 1;
    }
    const LevelInfo& info = DataHandle::getInstance()->getLevelInfo(level);
    entries.push_back(LevelReportEntry{level, *rules, info, rules->missingRule(), nullptr});
    if (const std::string missing = rules->missingRule(); !missing.empty()) {
      std::fprintf(stderr, "drupelle-bot: level %d left out: the board model does not rule its %s yet\n", level,
                   missing.c_str());
      continue;
    }
    ruled[level] = Level{*rules, starThresholds(info)};
    levels.push_back(level);
  }
  std::map<int, LevelTally> tallies;
  const int code = playRun(
      options, levels,
      [&ruled](int level, long seed) -> std::optional<GameOutcome> {
        const Level& played = ruled.at(level);
        return playFastGame(played.rules, played.thresholds, seed);
      },
      tallies);
  if (code == 0 && options.stars) {
    for (const auto& [level, tally] : tallies) {
      const auto stars = starsFromWins(tally.wonScores, ruled.at(level).rules.moves, threeStarShareOf(level));
      if (stars) std::printf("stars %d: %d %d %d\n", level, (*stars)[0], (*stars)[1], (*stars)[2]);
    }
  }
  if (code != 0 || options.report.empty()) return code;
  for (LevelReportEntry& entry : entries)
    if (auto it = tallies.find(entry.level); it != tallies.end()) entry.tally = &it->second;
  std::string error;
  if (!writeLevelReport(options.report, entries, options.games, options.seed, error)) {
    std::fprintf(stderr, "drupelle-bot: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  BotOptions options;
  std::string error;
  if (!parseBotOptions(std::vector<std::string>(argv + 1, argv + argc), DataHandle::kLevelCount, options, error)) {
    std::fprintf(stderr, "drupelle-bot: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(botUsage().c_str(), stdout);
    return 0;
  }

  // The game's debug lines would drown the report; its errors still count.
  engine::setLogSink([](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Error) std::fprintf(stderr, "%s\n", text.c_str());
  });
  // A store of its own, so the bot never touches a player's progress.
  const fs::path dataDir = fs::temp_directory_path() / ("drupelle-bot-" + std::to_string(getpid()));
  fs::create_directories(dataDir);
  auto* files = engine::FileUtils::getInstance();
  files->setSearchPaths({executableDirectory() + "/assets"});
  files->setWritablePath(dataDir.string());
  engine::Clock::set(std::make_shared<engine::FixedClock>(kBotClock));

  const int code = options.fast ? runFast(options) : runOnScreen(options);
  engine::UserDefault::destroyInstance();
  std::error_code ignored;
  fs::remove_all(dataDir, ignored);
  return code;
}

// drupelle-bot: plays levels headless on the real play screen and reports
// how they went; the level-design check and a benchmark of whole games.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BotOptions.h"
#include "BotPlayer.h"
#include "LevelTally.h"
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
    const long baseSeed = options.hasSeed ? options.seed : long(std::time(nullptr));
    const int first = options.all ? 1 : options.level, last = options.all ? DataHandle::kLevelCount : options.level;
    const long startRss = residentMegabytes();
    const auto runStart = std::chrono::steady_clock::now();
    std::map<int, LevelTally> tallies;
    long moves = 0;
    int checkedMoves = 0, faults = 0;
    // One game; false when the level's screen would not open.
    auto playGame = [&](int level, int game) {
      engine::AudioEngine::getInstance()->clearRequests();
      const auto gameStart = std::chrono::steady_clock::now();
      const GameOutcome outcome = player.play(level, seedOfGame(baseSeed, level, game));
      if (outcome.noPlayScreen) {
        std::fprintf(stderr, "drupelle-bot: level %d: the play screen did not open\n", level);
        return false;
      }
      LevelTally& tally = tallies[level];
      tally.level = level;
      tally.add(outcome);
      tally.wallSeconds += secondsSince(gameStart);
      moves += outcome.moves;
      checkedMoves += outcome.checkedMoves;
      faults += outcome.faults;
      return true;
    };
    auto printLine = [](const LevelTally& tally) {
      std::printf("%s\n", tally.line().c_str());
      std::fflush(stdout);
    };
    if (options.moves == 0) {
      for (int level = first; level <= last && code == 0; ++level) {
        for (int game = 0; game < options.games && code == 0; ++game)
          if (!playGame(level, game)) code = 1;
        if (code == 0) printLine(tallies[level]);
      }
    } else {
      for (int round = 0; moves < options.moves && code == 0; ++round) {
        for (int level = first; level <= last && moves < options.moves && code == 0; ++level)
          if (!playGame(level, round)) code = 1;
        if (code == 0 && options.check)
          std::fprintf(stderr, "drupelle-bot: round %d: %ld moves; %s\n", round + 1, moves,
                       checkLine(checkedMoves, faults, startRss, residentMegabytes()).c_str());
      }
      if (code == 0)
        for (const auto& [level, tally] : tallies) printLine(tally);
    }
    if (code == 0) {
      int games = 0;
      for (const auto& [level, tally] : tallies) games += tally.games;
      if (options.check) std::printf("%s\n", checkLine(checkedMoves, faults, startRss, residentMegabytes()).c_str());
      std::printf("%s\n", summaryLine(games, moves, secondsSince(runStart)).c_str());
    }
  }
  loop.finish();
  HostBridge::setHost(nullptr);
  engine::UserDefault::destroyInstance();
  std::error_code ignored;
  fs::remove_all(dataDir, ignored);
  return code;
}

// drupelle in a browser page: the game on the web platform. The page turns
// its address's query into the desktop binary's options (?script=URL&seed=1
// is --script URL --seed 1); --fast (?fast) runs a script faster than real
// time. The content comes packaged at /assets, the saved data lives in the
// browser's storage at /data. A script's end and the state dump reach the
// page through drupelle_script_status and drupelle_state_json; its tests
// find places to touch and the board's readiness through the other
// drupelle_* functions.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppDelegate.h"
#include "app/GameRandom.h"
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "automation/GameAutomation.h"
#include "automation/LaunchOptions.h"
#include "automation/ScriptRunner.h"
#include "automation/ShiftedClock.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/web/WebAudioEngine.h"
#include "engine/platform/web/WebLoop.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "host/DesktopHost.h"

namespace {

constexpr const char* kAssetsDir = "/assets";
constexpr const char* kDataDir = "/data";
constexpr const char* kScriptFile = "/script.txt";

// Everything the page's game is made of; it lives as long as the page.
struct WebGame {
  LaunchOptions options;
  bool frameFixed = false;
  bool fast = false;
  std::shared_ptr<ShiftedClock> clock;
  DesktopHost host;
  engine::WebLoop loop;
  std::unique_ptr<GameAutomation> automation;
  std::unique_ptr<ScriptRunner> runner;
  AppDelegate app;
  std::string scriptStatus = "none";  // none | running | finished | failed: ...
};

WebGame* game = nullptr;

void start() {
  WebGame& g = *game;
  if (g.options.hasSeed) setFixedRandomSeed(g.options.seed);
  seedRandomFromTime();
  g.clock = std::make_shared<ShiftedClock>(g.options.hasClock ? g.options.clock : -1);
  engine::Clock::set(g.clock);
  setStartScreen(g.options.startScreen(), g.options.level);
  if (!g.options.mute) engine::AudioEngine::setInstance(std::make_unique<engine::WebAudioEngine>());
  g.host.setStoreFails(g.options.storeFails);
  HostBridge::setHost(&g.host);

  auto view = engine::View::create("Drupelle");
  engine::Size frame = g.frameFixed ? engine::WebLoop::fitCanvas(g.options.frameWidth, g.options.frameHeight)
                                    : engine::WebLoop::fitCanvas();
  view->setFrameSize(frame.width, frame.height);
  engine::Director::getInstance()->setView(view);

  g.automation = std::make_unique<GameAutomation>(g.loop, g.host, *g.clock);
  if (!g.options.scriptPath.empty()) {
    std::vector<std::string> lines;
    std::string error;
    if (!ScriptRunner::loadFile(kScriptFile, lines, error)) {
      g.scriptStatus = "failed: " + error;
      std::fprintf(stderr, "drupelle: %s\n", error.c_str());
      return;
    }
    g.runner = std::make_unique<ScriptRunner>(*g.automation, g.options.scriptPath, lines);
    g.scriptStatus = "running";
    g.loop.setFixedTimeStep(true);
    g.loop.setFastForward(g.fast);
    g.loop.setFrameHook([&g] {
      // The pictures asked for so far are decoded before each frame, as a
      // headless run's worker keeps pace, so the script sees the same frames.
      engine::TextureCache::getInstance()->waitForPendingLoads();
      switch (g.runner->step()) {
        case ScriptRunner::Status::Running: return true;
        case ScriptRunner::Status::Finished: g.scriptStatus = "finished"; return false;
        case ScriptRunner::Status::Failed:
          g.scriptStatus = "failed: " + g.runner->error();
          std::fprintf(stderr, "%s\n", g.runner->error().c_str());
          return false;
      }
      return false;
    });
  }
  if (!g.options.frameTimesPath.empty()) {
    g.loop.recordFrameTimes(true);
    g.loop.setEndHandler([&g](int) { g.loop.saveFrameTimes(g.options.frameTimesPath); });
  }
  if (g.loop.run(g.app) != 0) {
    g.scriptStatus = "failed: the game could not start";
    std::fprintf(stderr, "drupelle: the game cannot start in this browser (the lines above say why)\n");
  }
}

void onScriptFetched(const char*) { start(); }

void onScriptMissing(const char* file) {
  game->scriptStatus = "failed: " + game->options.scriptPath + ": cannot fetch the script";
  std::fprintf(stderr, "drupelle: %s: cannot fetch the script\n", game->options.scriptPath.c_str());
}

void onStorageReady(bool) {
  if (game->options.scriptPath.empty()) {
    start();
    return;
  }
  emscripten_async_wget(game->options.scriptPath.c_str(), kScriptFile, &onScriptFetched, &onScriptMissing);
}

GameAutomation* automation() { return game ? game->automation.get() : nullptr; }

// One answer at a time for the page: valid until the next call.
const char* answer(const nlohmann::json& value) {
  static std::string text;
  text = value.dump();
  return text.c_str();
}

}  // namespace

// What the page reads of the game: its tests drive it with real pointer
// events, at places the game names.
extern "C" {

// "none", "running", "finished", or "failed: " and the failing line.
EMSCRIPTEN_KEEPALIVE const char* drupelle_script_status() { return game ? game->scriptStatus.c_str() : "none"; }

// The state as a script's `dump` writes it.
EMSCRIPTEN_KEEPALIVE const char* drupelle_state_json() {
  return answer(automation() ? automation()->state() : nlohmann::json::object());
}

// [x, y] in frame pixels of the front-most visible node named `name`, or null.
EMSCRIPTEN_KEEPALIVE const char* drupelle_node_centre(const char* name) {
  engine::Vec2 p;
  if (!automation() || !automation()->findNodeCentre(name, p)) return answer(nullptr);
  return answer({p.x, p.y});
}

// [x, y, cell size] in frame pixels of a board cell, or null.
EMSCRIPTEN_KEEPALIVE const char* drupelle_cell_centre(int row, int col) {
  engine::Vec2 p;
  float cell = 0;
  if (!automation() || !automation()->findCellCentre(row, col, p, cell)) return answer(nullptr);
  return answer({p.x, p.y, cell});
}

// The board as a player waits on it: whether it takes a swap now, whether
// the level waits on the player's answer (its result or out-of-moves
// popup), and the hinted swap [fromRow, fromCol, toRow, toCol] or null.
EMSCRIPTEN_KEEPALIVE const char* drupelle_board() {
  GameAutomation* target = automation();
  if (!target) return answer(nullptr);
  int fromRow = 0, fromCol = 0, toRow = 0, toCol = 0;
  nlohmann::json hint = nullptr;
  if (target->findHintSwap(fromRow, fromCol, toRow, toCol)) hint = {fromRow, fromCol, toRow, toCol};
  return answer(
      {{"acceptsSwap", target->boardAcceptsSwap()}, {"awaitsAnswer", target->levelAwaitsAnswer()}, {"hint", hint}});
}
}

int main(int argc, char** argv) {
  game = new WebGame();
  std::vector<std::string> args(argv + 1, argv + argc);
  auto fast = std::find(args.begin(), args.end(), "--fast");
  if (fast != args.end()) {
    game->fast = true;
    args.erase(fast);
  }
  game->frameFixed = std::find(args.begin(), args.end(), "--frame") != args.end();
  std::string error;
  if (!parseLaunchOptions(args, game->options, error)) {
    std::fprintf(stderr, "drupelle: %s\n", error.c_str());
    game->scriptStatus = "failed: " + error;
    return 2;
  }

  // Overlays (--assets) are folders the page packaged beside the assets.
  std::vector<std::string> paths(game->options.assetDirs.begin(), game->options.assetDirs.end());
  paths.push_back(kAssetsDir);
  auto* files = engine::FileUtils::getInstance();
  files->setSearchPaths(paths);
  files->setWritablePath(kDataDir);
  engine::UserDefault::setCommitHook(&engine::WebStorage::persist);
  engine::WebStorage::mount(kDataDir, &onStorageReady);
  return 0;
}

// drupelle: the game in a window, or headless for scripts and tests.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameRandom.h"
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "automation/ExecutableDirectory.h"
#include "automation/GameAutomation.h"
#include "automation/LaunchOptions.h"
#include "automation/ScriptRunner.h"
#include "automation/ShiftedClock.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/MixerAudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/headless/HeadlessLoop.h"
#include "engine/platform/sdl/DesktopLoop.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/OffscreenRenderer.h"
#include "engine/scene/Director.h"
#include "host/DesktopHost.h"

namespace {

// The first folder holding a file wins, so the folders given by option override the assets beside
// the executable. Without a data folder the writable path stays as the engine has it.
void configureFiles(const LaunchOptions& options) {
  auto* files = engine::FileUtils::getInstance();
  std::vector<std::string> paths(options.assetDirs.begin(), options.assetDirs.end());
  paths.push_back(executableDirectory() + "/assets");
  files->setSearchPaths(paths);
  if (!options.dataDir.empty()) files->setWritablePath(options.dataDir);
}

// Any other name, an empty one included, starts at the menu.
StartScreen startScreenOf(const LaunchOptions& options) {
  if (options.start == "map") return StartScreen::Map;
  if (options.start == "play") return StartScreen::Play;
  return StartScreen::Menu;
}

}  // namespace

int main(int argc, char** argv) {
  LaunchOptions options;
  std::string error;
  // Exit code 2 means that the game never started: a bad command line here, or a script that can't
  // be loaded below. A script that fails while running gives 1.
  if (!parseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "drupelle: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(launchUsage().c_str(), stdout);
    return 0;
  }

  std::vector<std::string> scriptLines;
  if (!options.scriptPath.empty() && !ScriptRunner::loadFile(options.scriptPath, scriptLines, error)) {
    std::fprintf(stderr, "drupelle: %s\n", error.c_str());
    return 2;
  }

  if (options.hasSeed) setFixedRandomSeed(options.seed);
  seedRandomFromTime();
  // -1 stands for no clock given. The engine and the automation below share this one object, so
  // both go by the same time.
  auto clock = std::make_shared<ShiftedClock>(options.hasClock ? options.clock : -1);
  engine::Clock::set(clock);
  configureFiles(options);
  setStartScreen(startScreenOf(options), options.level);

  bool headless = options.runsHeadless();
  if (!headless && !options.mute) {
    // Without a mixer the game runs on with the audio engine already in place.
    if (auto mixer = engine::MixerAudioEngine::create()) engine::AudioEngine::setInstance(std::move(mixer));
  }

  DesktopHost host;
  host.setStoreFails(options.storeFails);
  // The bridge is given a pointer to this local, so it is cleared after the loop, before `host`
  // goes out of scope.
  HostBridge::setHost(&host);

  auto view = engine::View::create("Drupelle");
  view->setFrameSize(float(options.frameWidth), float(options.frameHeight));
  engine::Director::getInstance()->setView(view);

  std::unique_ptr<engine::MainLoop> loop;
  if (headless)
    loop = std::make_unique<engine::HeadlessLoop>();
  else {
    auto desktop = std::make_unique<engine::DesktopLoop>();
    // A scripted window run repeats exactly, like a headless one.
    desktop->setFixedTimeStep(!options.scriptPath.empty());
    loop = std::move(desktop);
  }
  engine::OffscreenRenderer capture;
  loop->setFrameCapture(&capture);

  GameAutomation automation(*loop, host, *clock);
  ScriptRunner runner(automation, options.scriptPath, scriptLines);
  int scriptExit = 0;
  if (!options.scriptPath.empty()) {
    // Returning true runs on, false ends the loop. The captures are references to locals, which
    // stay alive throughout run() below.
    loop->setFrameHook([&] {
      // Headless frames take no wall time; let background decoding keep
      // pace with them so that scripts see the same frames on any machine.
      if (headless) engine::TextureCache::getInstance()->waitForPendingLoads();
      switch (runner.step()) {
        case ScriptRunner::Status::Running: return true;
        case ScriptRunner::Status::Finished: return false;
        case ScriptRunner::Status::Failed:
          std::fprintf(stderr, "%s\n", runner.error().c_str());
          scriptExit = 1;
          return false;
      }
      // Reached by no named status; it only gives the lambda a value on every path.
      return false;
    });
  }

  AppDelegate app;
  int code = loop->run(app);
  HostBridge::setHost(nullptr);
  // A failure of the loop itself outranks the script's: loop code 0 with a failed script exits
  // with 1, loop code 3 exits with 3.
  return code != 0 ? code : scriptExit;
}

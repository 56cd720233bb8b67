#pragma once
// The command line of the drupelle binary. Parsing never exits: it returns
// an error text for the caller to print (exit code 2).
#include <cstdint>
#include <string>
#include <vector>

#include "app/GameScenes.h"

struct LaunchOptions {
  std::vector<std::string> assetDirs;  // overlays, first wins
  std::string dataDir;                 // where the settings store lives
  int frameWidth = 480, frameHeight = 800;
  bool hasSeed = false;
  long seed = 0;
  bool hasClock = false;
  int64_t clock = 0;
  std::string start = "menu";  // menu | map | play
  int level = 1;
  bool headless = false;
  bool window = false;
  std::string scriptPath;
  std::string frameTimesPath;  // where each frame's time goes at the end
  bool storeFails = false;
  bool mute = false;
  bool help = false;

  // The screen `start` names.
  StartScreen startScreen() const {
    if (start == "map") return StartScreen::Map;
    if (start == "play") return StartScreen::Play;
    return StartScreen::Menu;
  }
  // --script implies --headless unless --window is given.
  bool runsHeadless() const { return headless || (!scriptPath.empty() && !window); }
};

// Fills `options`; false with `error` set on an unknown option or a bad value.
bool parseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& options, std::string& error);
std::string launchUsage();

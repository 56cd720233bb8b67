#pragma once
// The way from a finished level back to the level map. The level map's
// scene builders install themselves here at start-up (GameLevelScene's
// createScene(), and createScene(level, openStartPanel)), so the result
// popup needs no knowledge of the map. Until they are installed a request
// is logged and nothing changes.
#include <functional>

class LevelMapRoute {
 public:
  // level 0 asks for the plain map; otherwise the map opens at `level`.
  using Show = std::function<void(int level, bool openStartPanel)>;

  static void install(Show show);
  static void showLevelMap();
  static void showLevelMap(int level, bool openStartPanel);
};

#pragma once
// The scene builders through which every screen change goes. Each makes a
// plain scene and fills it from the screen's layout file; a file that
// cannot be read leaves the scene empty.
#include "engine/scene/Scene.h"

class GameMainScene {
 public:
  static engine::RefPtr<engine::Scene> createScene();
  static void runWithLayer(engine::Scene* scene);
};

class GameLevelScene {
 public:
  static engine::RefPtr<engine::Scene> createScene();
  // With `openStartPanel` the map opens the level's start panel at once;
  // without, it plays the advance to the next level.
  static engine::RefPtr<engine::Scene> createScene(int level, bool openStartPanel);
  static void runWithLayer(engine::Scene* scene);
  static void runWithStartLevelLayer(engine::Scene* scene, int level, bool openStartPanel);
};

class GamePlayScene {
 public:
  static engine::RefPtr<engine::Scene> createScene();
  static void runWithLayer(engine::Scene* scene);
};

// Which screen the loading scene hands over to (the main menu unless a
// launch option asked for another).
enum class StartScreen { Menu, Map, Play };
void setStartScreen(StartScreen screen, int level);
engine::RefPtr<engine::Scene> createStartScene();

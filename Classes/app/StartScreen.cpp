#include "app/GameScenes.h"
#include "data/DataHandle.h"
#include "layer/PlayableLevel.h"

namespace {
StartScreen startScreen = StartScreen::Menu;
int startLevel = 1;
}  // namespace

void setStartScreen(StartScreen screen, int level) {
  startScreen = screen;
  startLevel = level;
}

engine::RefPtr<engine::Scene> createStartScene() {
  switch (startScreen) {
    case StartScreen::Map: return GameLevelScene::createScene(startLevel, true);
    case StartScreen::Play:
      // A level that cannot be played opens on the map instead, as a press of its play button would.
      if (!canPlayLevel(startLevel)) return GameLevelScene::createScene(startLevel, true);
      DataHandle::getInstance()->setLevelInd(startLevel);
      return GamePlayScene::createScene();
    case StartScreen::Menu: break;
  }
  return GameMainScene::createScene();
}

/*
 * Remembers which screen and level to open first and builds that scene on request; without a call
 * to setStartScreen the menu opens.
 */
#include "app/GameScenes.h"
#include "data/DataHandle.h"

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
      // GamePlayScene::createScene takes no level, so it is stored here first.
      DataHandle::getInstance()->setLevelInd(startLevel);
      return GamePlayScene::createScene();
    case StartScreen::Menu: break;
  }
  return GameMainScene::createScene();
}

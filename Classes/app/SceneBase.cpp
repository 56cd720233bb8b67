#include "app/SceneBase.h"

#include "engine/scene/Director.h"

void showScene(engine::Scene* scene) {
  if (!scene) return;
  auto* director = engine::Director::getInstance();
  if (director->getRunningScene())
    director->replaceScene(scene);
  else
    director->runWithScene(scene);
}

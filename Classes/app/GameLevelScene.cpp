#include "app/GameScenes.h"
#include "engine/io/LayoutReader.h"

using namespace engine;

// The level map's classes register here once the map screen exists; until
// then its layout is read with the built-in kinds only.
RefPtr<Scene> GameLevelScene::createScene() {
  RefPtr<Scene> scene = Scene::create();
  if (!scene) return nullptr;
  scene->setName("map");
  runWithLayer(scene);
  return scene;
}

RefPtr<Scene> GameLevelScene::createScene(int level, bool openStartPanel) {
  RefPtr<Scene> scene = Scene::create();
  if (!scene) return nullptr;
  scene->setName("map");
  runWithStartLevelLayer(scene, level, openStartPanel);
  return scene;
}

void GameLevelScene::runWithLayer(Scene* scene) {
  LayoutReader reader;
  if (RefPtr<Node> root = reader.readNodeGraphFromFile("ui/GameLevelScene.ccbi", scene)) scene->addChild(root);
}

void GameLevelScene::runWithStartLevelLayer(Scene* scene, int, bool) { runWithLayer(scene); }

#include "app/GameScenes.h"
#include "engine/io/LayoutReader.h"
#include "layer/GamePlayLayer.h"

using namespace engine;

RefPtr<Scene> GamePlayScene::createScene() {
  RefPtr<Scene> scene = Scene::create();
  if (!scene) return nullptr;
  scene->setName("play");
  runWithLayer(scene);
  return scene;
}

void GamePlayScene::runWithLayer(Scene* scene) {
  LoaderRegistry loaders;
  loaders.registerLoader("GamePlayScene", GamePlayLayerLoader::loader());
  LayoutReader reader(loaders);
  if (RefPtr<Node> root = reader.readNodeGraphFromFile("ui/GamePlayScene.ccbi", scene)) scene->addChild(root);
}

#include "app/GameScenes.h"
#include "engine/io/LayoutReader.h"
#include "layer/GameMainLayer.h"

using namespace engine;

RefPtr<Scene> GameMainScene::createScene() {
  RefPtr<Scene> scene = Scene::create();
  if (!scene) return nullptr;
  scene->setName("menu");
  runWithLayer(scene);
  return scene;
}

void GameMainScene::runWithLayer(Scene* scene) {
  LoaderRegistry loaders;
  loaders.registerLoader("GameMainLayer", GameMainLayerLoader::loader());
  LayoutReader reader(loaders);
  if (RefPtr<Node> root = reader.readNodeGraphFromFile("ui/GameMainScene.ccbi", scene)) scene->addChild(root);
}

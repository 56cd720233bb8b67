/*
 * Builds the main menu scene: a named scene is made first, then filled from its layout file, with
 * a loader registered for GameMainLayer.
 */
#include "app/GameScenes.h"
#include "app/SceneBase.h"
#include "layer/GameMainLayer.h"

using namespace engine;

RefPtr<Scene> GameMainScene::createScene() {
  RefPtr<Scene> scene = createNamedScene("menu");
  if (scene) runWithLayer(scene);
  return scene;
}

void GameMainScene::runWithLayer(Scene* scene) {
  LoaderRegistry loaders;
  loaders.registerLoader("GameMainLayer", GameMainLayerLoader::loader());
  addLayoutToScene(scene, "ui/GameMainScene.ccbi", std::move(loaders));
}

/*
 * Builds the play scene by filling a newly made named scene from its layout file.
 */
#include "app/GameScenes.h"
#include "app/SceneBase.h"
#include "layer/GamePlayLayer.h"

using namespace engine;

RefPtr<Scene> GamePlayScene::createScene() {
  RefPtr<Scene> scene = createNamedScene("play");
  if (scene) runWithLayer(scene);
  return scene;
}

void GamePlayScene::runWithLayer(Scene* scene) {
  LoaderRegistry loaders;
  // The layer's loader is registered under GamePlayScene, not under the layer's own class name.
  loaders.registerLoader("GamePlayScene", GamePlayLayerLoader::loader());
  addLayoutToScene(scene, "ui/GamePlayScene.ccbi", std::move(loaders));
}

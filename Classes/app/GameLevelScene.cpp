/*
 * Builds the level map: a scene named "map" is made, the layout is read with that scene as owner,
 * and the resulting layer is initialised and added. The two createScene() forms differ only in
 * which initLevelLayer() call they lead to.
 */
#include "app/EssentialContent.h"
#include "app/GameScenes.h"
#include "app/SceneBase.h"
#include "ccbnode/LevelHitNode.h"
#include "ccbnode/MapDelegate.h"
#include "ccbnode/TitleHud.h"
#include "engine/io/LayoutReader.h"
#include "layer/GameLevelLayer.h"

using namespace engine;

namespace {

// Reads the map with the scene as owner; the layer comes back with the
// reader's timelines, ready for its entry.
RefPtr<GameLevelLayer> readLevelLayer(Scene* scene) {
  LoaderRegistry loaders;
  loaders.registerLoader("TitleHud", TitleHudLoader::loader());
  loaders.registerLoader("LevelHitNode", LevelHitNodeLoader::loader());
  loaders.registerLoader("MapDelegate", MapDelegateLoader::loader());
  loaders.registerLoader("GameLevelLayer", GameLevelLayerLoader::loader());
  LayoutReader reader(loaders);
  const char* const file = "ui/GameLevelScene.ccbi";
  RefPtr<Node> root = reader.readNodeGraphFromFile(file, scene);
  // The cast gives null both when nothing was read and when the root is of another class, so both
  // cases end the run below; this file is on the essential list.
  RefPtr<GameLevelLayer> layer(dynamic_cast<GameLevelLayer*>(root.get()));
  if (layer)
    layer->setAnimationManager(reader.getAnimationManager());
  else
    endIfEssential(file);
  return layer;
}

}  // namespace

RefPtr<Scene> GameLevelScene::createScene() {
  RefPtr<Scene> scene = createNamedScene("map");
  if (scene) runWithLayer(scene);
  return scene;
}

RefPtr<Scene> GameLevelScene::createScene(int level, bool openStartPanel) {
  RefPtr<Scene> scene = createNamedScene("map");
  if (scene) runWithStartLevelLayer(scene, level, openStartPanel);
  return scene;
}

void GameLevelScene::runWithLayer(Scene* scene) {
  RefPtr<GameLevelLayer> layer = readLevelLayer(scene);
  // The run has already been asked to end here; the caller still gets its scene, just without a
  // layer.
  if (!layer) return;
  layer->initLevelLayer();
  scene->addChild(layer);
}

void GameLevelScene::runWithStartLevelLayer(Scene* scene, int level, bool openStartPanel) {
  RefPtr<GameLevelLayer> layer = readLevelLayer(scene);
  if (!layer) return;
  // Set up before addChild(), so the layer joins the scene already knowing its level.
  layer->initLevelLayer(openStartPanel, level);
  scene->addChild(layer);
}

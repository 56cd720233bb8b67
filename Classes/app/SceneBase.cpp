/*
 * Creates named scenes, fills them from layout files and hands them to the director to run.
 */
#include "app/SceneBase.h"

#include "app/EssentialContent.h"
#include "app/ScreenPictures.h"
#include "engine/io/LayoutReader.h"
#include "engine/scene/Director.h"

void showScene(engine::Scene* scene) {
  if (!scene) return;
  auto* director = engine::Director::getInstance();
  // The director can only replace a scene that is already running, so the first scene of the run
  // goes through runWithScene.
  if (director->getRunningScene())
    director->replaceScene(scene);
  else
    director->runWithScene(scene);
  dropOtherScreensPicturesOnceShown(scene);
}

engine::RefPtr<engine::Scene> createNamedScene(const char* name) {
  engine::RefPtr<engine::Scene> scene = engine::Scene::create();
  if (scene) scene->setName(name);
  return scene;
}

void addLayoutToScene(engine::Scene* scene, const char* file, engine::LoaderRegistry loaders) {
  engine::LayoutReader reader(std::move(loaders));
  if (engine::RefPtr<engine::Node> root = reader.readNodeGraphFromFile(file, scene))
    scene->addChild(root);
  else
    endIfEssential(file);
}

/*
 * Scenes and layers copy the director's window size once, in init(), and do not follow later
 * changes to it.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

RefPtr<Scene> Scene::create() { return createNode<Scene>(); }

bool Scene::init() {
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

RefPtr<Layer> Layer::create() { return createNode<Layer>(); }

bool Layer::init() {
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine

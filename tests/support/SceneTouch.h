#pragma once
// A finger on the running scene, in design coordinates, for tests that
// drive whole screens.
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

// Taps the centre of the first visible node of that name; false when there is none.
inline bool tapVisibleNode(const std::string& name) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  engine::Node* node =
      scene ? scene->findDescendant([&](engine::Node* n) { return n->getName() == name && n->isVisibleInTree(); })
            : nullptr;
  if (!node) return false;
  engine::Size size = node->getContentSize();
  engine::Vec2 p = node->convertToWorldSpace({size.width / 2, size.height / 2});
  auto* events = engine::Director::getInstance()->getEventDispatcher();
  events->dispatchTouchBegan(p);
  events->dispatchTouchEnded(p);
  return true;
}

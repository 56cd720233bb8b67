#include "engine/io/BuiltinLoaders.h"

#include "engine/io/LayoutFields.h"
#include "engine/io/LoaderRegistry.h"

namespace engine {

void ScrollViewLoader::applyKindFields(Node* node, const LayoutFields& fields) const {
  auto* view = static_cast<ScrollView*>(node);
  std::string direction;
  if (fields.getString("direction", direction)) {
    if (direction == "horizontal") view->setDirection(ScrollView::Direction::Horizontal);
    else if (direction == "vertical") view->setDirection(ScrollView::Direction::Vertical);
    else if (direction == "both") view->setDirection(ScrollView::Direction::Both);
    else fields.wrongType("direction", "\"horizontal\", \"vertical\" or \"both\"");
  }
  bool bounceable = true;
  if (fields.getBool("bounceable", bounceable)) view->setBounceable(bounceable);
  Size extent;
  if (fields.getSize("containerSize", extent)) view->getContainer()->setContentSize(extent);
}

Node* ScrollViewLoader::childParent(Node* node) const { return static_cast<ScrollView*>(node)->getContainer(); }

void registerBuiltinLoaders(LoaderRegistry& registry) {
  registry.registerLoader("Node", makeRef<NodeLoader>());
  registry.registerLoader("Layer", makeRef<LayerLoader>());
  registry.registerLoader("Scene", makeRef<SceneLoader>());
  registry.registerLoader("ScrollView", makeRef<ScrollViewLoader>());
}

}  // namespace engine

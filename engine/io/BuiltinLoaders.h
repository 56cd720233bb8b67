#pragma once
// The node kinds a layout's "class" field can name, one loader each. Game
// classes take one of them as the kind of their own loader (LayoutLoader).
#include "engine/io/NodeLoader.h"
#include "engine/nodes/ScrollView.h"
#include "engine/scene/Scene.h"

namespace engine {

class LoaderRegistry;

class LayerLoader : public NodeLoader {
 public:
  using NodeType = Layer;
  RefPtr<Node> createNode() const override { return Layer::create(); }
};

class SceneLoader : public NodeLoader {
 public:
  using NodeType = Scene;
  RefPtr<Node> createNode() const override { return Scene::create(); }
};

// "direction" ("horizontal", "vertical", "both"), "bounceable", and
// "containerSize" (the scrollable extent); children go into the container.
class ScrollViewLoader : public NodeLoader {
 public:
  using NodeType = ScrollView;
  RefPtr<Node> createNode() const override { return ScrollView::create(); }
  void applyKindFields(Node* node, const LayoutFields& fields) const override;
  Node* childParent(Node* node) const override;
};

// The kind table: registers every loader above under its class name.
void registerBuiltinLoaders(LoaderRegistry& registry);

}  // namespace engine

#pragma once
// The node kinds a layout's "class" field can name, one loader each, and
// the fields each kind adds. Game classes take one of them as the kind of
// their own loader (LayoutLoader). applyKindFields gets the node that the
// same loader's createNode made, so it is of the kind's NodeType.
#include "engine/io/NodeLoader.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"

namespace engine {

class LoaderRegistry;

class LayerLoader : public NodeLoader {
 public:
  using NodeType = Layer;
  RefPtr<Node> createNode(const LayoutFields&) const override { return Layer::create(); }
};

class SceneLoader : public NodeLoader {
 public:
  using NodeType = Scene;
  RefPtr<Node> createNode(const LayoutFields&) const override { return Scene::create(); }
};

// "file": the picture; "flipX", "flipY".
class SpriteLoader : public NodeLoader {
 public:
  using NodeType = Sprite;
  RefPtr<Node> createNode(const LayoutFields&) const override { return Sprite::create(); }
  void applyKindFields(Node* node, const LayoutFields& fields) const override;
};

// White and opaque unless "color" says otherwise; sized to the design area.
class LayerColorLoader : public NodeLoader {
 public:
  using NodeType = LayerColor;
  RefPtr<Node> createNode(const LayoutFields&) const override {
    return LayerColor::create(Color4B(255, 255, 255, 255));
  }
};

// "font" (a bitmap font file), "text", "alignment" ("left", "center",
// "right"), "width" (wrap width; 0 = none).
class LabelLoader : public NodeLoader {
 public:
  using NodeType = Label;
  RefPtr<Node> createNode(const LayoutFields&) const override { return engine::createNode<Label>(); }
  void applyKindFields(Node* node, const LayoutFields& fields) const override;
};

// "enabled".
class MenuLoader : public NodeLoader {
 public:
  using NodeType = Menu;
  RefPtr<Node> createNode(const LayoutFields&) const override { return Menu::create(); }
  void applyKindFields(Node* node, const LayoutFields& fields) const override;
};

// "normal", "selected", "disabled" pictures; "enabled". Its "selector" is
// the press callback.
class MenuItemImageLoader : public NodeLoader {
 public:
  using NodeType = MenuItemImage;
  RefPtr<Node> createNode(const LayoutFields&) const override { return MenuItemImage::create(); }
  void applyKindFields(Node* node, const LayoutFields& fields) const override;
};

// "inverted". The stencil is set by code.
class ClippingNodeLoader : public NodeLoader {
 public:
  using NodeType = ClippingNode;
  RefPtr<Node> createNode(const LayoutFields&) const override { return ClippingNode::create(); }
  void applyKindFields(Node* node, const LayoutFields& fields) const override;
};

class DrawNodeLoader : public NodeLoader {
 public:
  using NodeType = DrawNode;
  RefPtr<Node> createNode(const LayoutFields&) const override { return DrawNode::create(); }
};

// "file": the swept picture; "percentage", "reverse", "midpoint".
class ProgressTimerLoader : public NodeLoader {
 public:
  using NodeType = ProgressTimer;
  RefPtr<Node> createNode(const LayoutFields&) const override { return ProgressTimer::create(nullptr); }
  void applyKindFields(Node* node, const LayoutFields& fields) const override;
};

// "particle": the emitter file; "autoRemove". A missing or bad emitter
// file leaves an idle emitter (after the emitter's own error line), as a
// missing picture leaves an empty sprite.
class ParticleSystemLoader : public NodeLoader {
 public:
  using NodeType = ParticleSystem;
  RefPtr<Node> createNode(const LayoutFields&) const override;
  void applyKindFields(Node* node, const LayoutFields& fields) const override;
};

// "armature": the name of a registered armature (needed: without it, or
// when no registered file holds it, the node is skipped); "movement":
// played at once.
class ArmatureLoader : public NodeLoader {
 public:
  using NodeType = Armature;
  RefPtr<Node> createNode(const LayoutFields& fields) const override;
  void applyKindFields(Node* node, const LayoutFields& fields) const override;
};

// "direction" ("horizontal", "vertical", "both"), "bounceable", and
// "containerSize" (the scrollable extent); children go into the container.
class ScrollViewLoader : public NodeLoader {
 public:
  using NodeType = ScrollView;
  RefPtr<Node> createNode(const LayoutFields&) const override { return ScrollView::create(); }
  void applyKindFields(Node* node, const LayoutFields& fields) const override;
  Node* childParent(Node* node) const override;
};

// The kind table: registers every loader above under its class name.
void registerBuiltinLoaders(LoaderRegistry& registry);

}  // namespace engine

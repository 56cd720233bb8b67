#pragma once
// The template from which the game's layout-bound layers are written: a
// layer with the layout hooks and no fields of its own.
#include "app/LayoutBound.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/scene/Scene.h"

class GameLayerBase : public engine::Layer, public LayoutBound {
 public:
  static engine::RefPtr<GameLayerBase> create() { return engine::createNode<GameLayerBase>(); }
};

using GameLayerBaseLoader = engine::LayoutLoader<GameLayerBase, engine::LayerLoader>;

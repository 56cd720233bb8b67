#pragma once
// The backdrop that popup layouts put behind their panel: it takes its
// colour, opacity and size from the file and swallows every touch, so
// nothing under the popup can be touched while it is open.
#include "app/LayoutBound.h"
#include "app/NoTouchLayer.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"

class MaskLayer : public NoTouchLayer, public LayoutBound {
 public:
  static engine::RefPtr<MaskLayer> create();
};

using MaskLayerLoader = engine::LayoutLoader<MaskLayer, engine::LayerColorLoader>;

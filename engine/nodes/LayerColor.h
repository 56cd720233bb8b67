#pragma once
// A flat rectangle of colour (dimmers, backdrops), anchored at its
// bottom-left corner. The colour's alpha becomes the node's opacity, so it
// cascades and fades like any other node's.
#include "engine/scene/Scene.h"

namespace engine {

class LayerColor : public Layer {
 public:
  // Sized to the design area.
  static RefPtr<LayerColor> create(const Color4B& color);
  static RefPtr<LayerColor> create(const Color4B& color, float width, float height);

  bool initWithColor(const Color4B& color, float width, float height);
  void draw(DisplayList& list, const VisitState& state) override;
};

}  // namespace engine

#pragma once
// A colour layer that swallows every touch reaching it, so nothing drawn
// beneath can be touched while it is on screen (popup backdrops).
#include "engine/nodes/LayerColor.h"
#include "engine/scene/EventDispatcher.h"

class NoTouchLayer : public engine::LayerColor {
 public:
  static engine::RefPtr<NoTouchLayer> create(const engine::Color4B& color = engine::Color4B(0, 0, 0, 0));
  NoTouchLayer();
  ~NoTouchLayer() override;

 private:
  engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};

/*
 * Creates the mask fully transparent and as large as the window; a layer that fails to initialise
 * yields null.
 */
#include "app/MaskLayer.h"

#include "engine/scene/Director.h"

engine::RefPtr<MaskLayer> MaskLayer::create() {
  auto layer = engine::RefPtr<MaskLayer>::adopt(new MaskLayer());
  engine::Size size = engine::Director::getInstance()->getWinSize();
  if (!layer->initWithColor(engine::Color4B(0, 0, 0, 0), size.width, size.height)) return nullptr;
  return layer;
}

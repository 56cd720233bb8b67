/*
 * Keeps the colour, opacity and size in the node itself and draws them as one rectangle without a
 * texture, so later changes to any of them show at the next draw.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/render/DisplayList.h"
#include "engine/scene/Director.h"

namespace engine {

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
  Size win = Director::getInstance()->getWinSize();
  return create(color, win.width, win.height);
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
  auto layer = createNode<LayerColor>();
  if (layer) layer->initWithColor(color, width, height);
  return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  setColor(Color3B(color.r, color.g, color.b));
  // Color4B(0, 0, 0, 128) becomes black at opacity 128; a later setOpacity replaces that alpha.
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(DisplayList& list, const VisitState& state) {
  list.addRect(nullptr, state.transform, Rect(Vec2(), getContentSize()), Rect(0, 0, 1, 1), displayedColor(state), this);
}

}  // namespace engine

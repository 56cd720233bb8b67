/*
 * Makes a window-sized colour layer whose touch listener is registered for exactly as long as the
 * layer exists.
 */
#include "app/NoTouchLayer.h"

#include "engine/scene/Director.h"

using namespace engine;

RefPtr<NoTouchLayer> NoTouchLayer::create(const Color4B& color) {
  auto layer = RefPtr<NoTouchLayer>::adopt(new NoTouchLayer());
  Size size = Director::getInstance()->getWinSize();
  if (!layer->initWithColor(color, size.width, size.height)) return nullptr;
  return layer;
}

// Registering in the constructor gives subclasses the listener too, even when they have a create()
// of their own.
NoTouchLayer::NoTouchLayer() : listener_(EventListenerTouchOneByOne::create()) {
  listener_->setSwallowTouches(true);
  // Swallowing takes effect only for a touch the listener claims, so this must return true.
  listener_->onTouchBegan = [](Touch*, Event*) { return true; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

NoTouchLayer::~NoTouchLayer() { Director::getInstance()->getEventDispatcher()->removeEventListener(listener_); }

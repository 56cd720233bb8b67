/*
 * Draws a rectangle of a texture as one quad. The ways of setting a picture meet in
 * setTextureRect, which sizes the node to the rectangle and refreshes the cached uv_; flipping
 * refreshes it too, so draw only passes it on. texCoordAt is the one mapping from node points to
 * the texture, for this quad and for callers drawing other shapes.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/DisplayList.h"
#include "engine/render/TextureCache.h"

namespace engine {

RefPtr<Sprite> Sprite::create() { return createNode<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& path) {
  RefPtr<Sprite> sprite = create();
  sprite->initWithFile(path);
  return sprite;
}

RefPtr<Sprite> Sprite::create(const std::string& path, const Rect& rect) {
  RefPtr<Sprite> sprite = create();
  // After a failed load the rectangle is not applied: the sprite keeps a zero size and draws
  // nothing.
  if (sprite->initWithFile(path)) sprite->setTextureRect(rect);
  return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture) {
  RefPtr<Sprite> sprite = create();
  sprite->setTexture(texture);
  return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture, const Rect& rect) {
  RefPtr<Sprite> sprite = create();
  sprite->initWithTexture(texture, rect);
  return sprite;
}

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool Sprite::initWithFile(const std::string& path) { return setTexture(path); }

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  // Set before the rectangle, because updateUv reads the texture.
  texture_ = texture;
  setTextureRect(texture ? rect : Rect());
  return texture != nullptr;
}

bool Sprite::setTexture(const std::string& path) {
  Texture* texture = TextureCache::getInstance()->addImage(path);
  setTexture(texture);
  return texture != nullptr;
}

void Sprite::setTexture(Texture* texture) {
  initWithTexture(texture, texture ? Rect(Vec2(), texture->getContentSize()) : Rect());
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  // Has to precede updateUv, which works from the content size.
  setContentSize(rect.size);
  updateUv();
}

void Sprite::setFlippedX(bool flipped) {
  flippedX_ = flipped;
  updateUv();
}

void Sprite::setFlippedY(bool flipped) {
  flippedY_ = flipped;
  updateUv();
}

void Sprite::updateUv() {
  const Size& size = getContentSize();
  // The uv rect is top-left based; flipping swaps its edges.
  Vec2 topLeft = texCoordAt(Vec2(0, size.height)), bottomRight = texCoordAt(Vec2(size.width, 0));
  // A flip makes the size negative: a whole texture flipped in x runs from 1 with width -1.
  uv_ = Rect(topLeft, Size(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y));
}

Vec2 Sprite::texCoordAt(const Vec2& local) const {
  if (!texture_) return Vec2();
  const Size& size = getContentSize();
  // An empty sprite would divide by zero, so its fraction is 0.
  float fx = size.width > 0 ? local.x / size.width : 0;
  float fy = size.height > 0 ? local.y / size.height : 0;
  if (flippedX_) fx = 1 - fx;
  if (!flippedY_) fy = 1 - fy;  // node y grows up, texture v grows down
  Size px = texture_->getContentSize();
  // For the rect (0, 0, 64, 32) of a 128 x 128 texture, the point (16, 32) has fx = 0.25 and fy =
  // 0, giving (0.125, 0); flipped in x it gives (0.375, 0).
  return Vec2((rect_.getMinX() + fx * rect_.size.width) / px.width,
              (rect_.getMinY() + fy * rect_.size.height) / px.height);
}

void Sprite::draw(DisplayList& list, const VisitState& state) {
  if (!texture_) return;
  list.addRect(texture_.get(), state.transform, Rect(Vec2(), getContentSize()), uv_, displayedColor(state), this);
}

}  // namespace engine

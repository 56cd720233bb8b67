/*
 * The named colours and the geometry too long to sit inline: joining rectangles, and building,
 * chaining, inverting and applying affine transforms. Each function returns a new value and leaves
 * its operands alone.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::ORANGE{255, 127, 0};
const Color3B Color3B::GRAY{166, 166, 166};

Rect Rect::unionWithRect(const Rect& r) const {
  // An empty rectangle still counts as a point: joining Rect() with (10, 10, 5, 5) gives (0, 0,
  // 15, 15).
  float minX = std::min(getMinX(), r.getMinX());
  float minY = std::min(getMinY(), r.getMinY());
  float maxX = std::max(getMaxX(), r.getMaxX());
  float maxY = std::max(getMaxY(), r.getMaxY());
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
  AffineTransform t;
  t.a = a * o.a + c * o.b;
  t.b = b * o.a + d * o.b;
  t.c = a * o.c + c * o.d;
  t.d = b * o.c + d * o.d;
  // The other transform's offset passes through this one's linear part before this one's own
  // offset is added.
  t.tx = a * o.tx + c * o.ty + tx;
  t.ty = b * o.tx + d * o.ty + ty;
  return t;
}

AffineTransform AffineTransform::inverted() const {
  float det = a * d - b * c;
  // A transform that flattens the plane, such as a scale of 0 on one axis, has no inverse; callers
  // get the identity and no sign of failure.
  if (det == 0) return identity();
  float inv = 1.0f / det;
  AffineTransform t;
  t.a = d * inv;
  t.b = -b * inv;
  t.c = -c * inv;
  t.d = a * inv;
  t.tx = (c * ty - d * tx) * inv;
  t.ty = (b * tx - a * ty) * inv;
  return t;
}

AffineTransform AffineTransform::translation(float x, float y) {
  AffineTransform t;
  t.tx = x;
  t.ty = y;
  return t;
}

AffineTransform AffineTransform::scale(float sx, float sy) {
  AffineTransform t;
  t.a = sx;
  t.d = sy;
  return t;
}

AffineTransform AffineTransform::rotation(float degrees) {
  // Negated because a positive angle in these formulas turns counter-clockwise with y up: 90
  // degrees takes (1, 0) to (0, -1).
  float r = -degrees * 3.14159265358979f / 180.0f;
  AffineTransform t;
  t.a = std::cos(r);
  t.b = std::sin(r);
  t.c = -std::sin(r);
  t.d = std::cos(r);
  return t;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
  // All four corners are needed, as a rotation can make a different one the extreme on each side.
  // A square of side 2 turned by 45 degrees has bounds about 2.83 wide.
  Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}), apply({r.getMinX(), r.getMaxY()}),
               apply({r.getMaxX(), r.getMaxY()})};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (auto& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine

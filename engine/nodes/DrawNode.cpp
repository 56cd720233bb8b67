/*
 * Collects shapes as coloured triangles in the node's own space and sends them to the display list
 * on draw, transformed and tinted. Filled axis-aligned rectangles are also kept as plain
 * rectangles, which ClippingNode reads as its stencil. Shapes pile up across calls until clear().
 */
#include "engine/nodes/DrawNode.h"

#include <algorithm>

namespace engine {

namespace {

bool isAxisAlignedRect(const Vec2* p, int count, Rect& out) {
  if (count != 4) return false;
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, p[i].x);
    maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y);
    maxY = std::max(maxY, p[i].y);
  }
  // Every corner on the bounds' corners, and consecutive corners share an edge.
  for (int i = 0; i < 4; ++i) {
    const Vec2& a = p[i];
    const Vec2& b = p[(i + 1) % 4];
    bool onCorner = (a.x == minX || a.x == maxX) && (a.y == minY || a.y == maxY);
    // Exactly one coordinate may change between neighbours. This refuses diagonals, so the crossed
    // order (0,0), (10,10), (10,0), (0,10) fails, and also repeated points.
    bool alongEdge = (a.x == b.x) != (a.y == b.y);
    if (!onCorner || !alongEdge) return false;
  }
  out = Rect(minX, minY, maxX - minX, maxY - minY);
  // A rectangle without width or height doesn't count, even though `out` has been written.
  return maxX > minX && maxY > minY;
}

}  // namespace

RefPtr<DrawNode> DrawNode::create() { return createNode<DrawNode>(); }

void DrawNode::addFan(const Vec2* points, int count, const Color4F& color) {
  // All triangles share points[0], which fills a convex outline: four points give 0-1-2 and 0-2-3.
  for (int i = 1; i + 1 < count; ++i) triangles_.push_back(Triangle{{points[0], points[i], points[i + 1]}, color});
}

void DrawNode::addSegment(const Vec2& a, const Vec2& b, float width, const Color4F& color) {
  Vec2 d = b - a;
  float length = d.length();
  // Also keeps the division by length below from dividing by zero.
  if (length <= 0 || width <= 0) return;
  // The normal is scaled to half the width: from (0,0) to (10,0) at width 2 it is (0,1), so the
  // quad spans y from -1 to 1.
  Vec2 n = Vec2(-d.y, d.x) * (width / 2 / length);
  Vec2 quad[4] = {a - n, b - n, b + n, a + n};
  addFan(quad, 4, color);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
  if (!points || count < 3) return;
  addFan(points, count, fill);
  Rect rect;
  // The rectangle is the fill alone, without the border; a fully transparent fill leaves none.
  if (fill.a > 0 && isAxisAlignedRect(points, count, rect)) filledRects_.push_back(rect);
  if (borderWidth > 0)
    for (int i = 0; i < count; ++i) addSegment(points[i], points[(i + 1) % count], borderWidth, borderColor);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  drawPolygon(corners, 4, color, 0, color);
}

// Four segments one unit wide, centred on the edges. With no fill, no rectangle is recorded and a
// stencil gains nothing from it.
void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  for (int i = 0; i < 4; ++i) addSegment(corners[i], corners[(i + 1) % 4], 1, color);
}

void DrawNode::clear() {
  // Both lists go together, or a stencil would go on clipping to shapes no longer drawn.
  triangles_.clear();
  filledRects_.clear();
}

void DrawNode::draw(DisplayList& list, const VisitState& state) {
  if (triangles_.empty()) return;
  Color4B tint = displayedColor(state);
  // The shape's colour is clamped before it scales the node's, so the result fits a byte; the 0.5
  // rounds, making 0.5 of 255 into 128.
  auto channel = [](float shape, uint8_t node) { return uint8_t(std::clamp(shape, 0.f, 1.f) * node + 0.5f); };
  // Clearing keeps the capacity, so later draws can reuse the buffer.
  scratch_.clear();
  for (const Triangle& t : triangles_) {
    Color4B c(channel(t.color.r, tint.r), channel(t.color.g, tint.g), channel(t.color.b, tint.b),
              channel(t.color.a, tint.a));
    for (const Vec2& p : t.p) scratch_.push_back(Vertex{state.transform.apply(p), Vec2(), c});
  }
  list.addTriangles(nullptr, scratch_, this);
}

}  // namespace engine

#pragma once
// Filled shapes in node space: convex polygons (with an optional border),
// solid rectangles and rectangle outlines. Filled axis-aligned rectangles
// are also kept as rectangles, since clipping stencils are made of them.
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  static RefPtr<DrawNode> create();

  // Convex polygon; a border of `borderWidth` > 0 is drawn around it.
  void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth, const Color4F& borderColor);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // The outline only, one unit wide.
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void clear();

  // Every filled axis-aligned rectangle drawn since the last clear, node space.
  const std::vector<Rect>& getFilledRects() const { return filledRects_; }

  void draw(DisplayList& list, const VisitState& state) override;

 private:
  struct Triangle {
    Vec2 p[3];
    Color4F color;
  };
  void addFan(const Vec2* points, int count, const Color4F& color);
  void addSegment(const Vec2& a, const Vec2& b, float width, const Color4F& color);

  std::vector<Triangle> triangles_;
  std::vector<Rect> filledRects_;
  std::vector<Vertex> scratch_;
};

}  // namespace engine

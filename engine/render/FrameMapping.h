#pragma once
// Where design coordinates land in the frame: the view's show-all scale and
// viewport, with y flipped (design origin bottom-left, pixels top-left).
// A pixel belongs to a shape when its centre lies inside it; edges are
// half-open, so shapes that share an edge never share a pixel.
#include <algorithm>
#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/scene/View.h"

namespace engine {

// Pixels [x0, x1) x [y0, y1) of the frame.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool isEmpty() const { return x0 >= x1 || y0 >= y1; }
  PixelRect intersection(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

// Far past any frame. An edge beyond it (or no number at all, from a node
// scaled past a float's range) is taken to lie there, so that converting it
// to a pixel never overflows.
constexpr float kFarthestEdge = 1 << 24;

// The first pixel whose centre is at or beyond the edge `v`.
inline int firstPixelFrom(float v) {
  const float held = v > -kFarthestEdge ? std::min(v, kFarthestEdge) : -kFarthestEdge;
  return int(std::ceil(held - 0.5f));
}

class FrameMapping {
 public:
  explicit FrameMapping(const View& view);

  Vec2 toPixel(Vec2 design) const { return {design.x * scale_ + left_, bottom_ - design.y * scale_}; }
  // The pixels whose centres lie in `design`, a design-space rectangle.
  PixelRect pixelsOf(const Rect& design) const;
  // The design area's pixels; the letterbox bars are the rest of the frame.
  const PixelRect& viewport() const { return viewport_; }
  const Rect& designBounds() const { return designBounds_; }
  int frameWidth() const { return width_; }
  int frameHeight() const { return height_; }

 private:
  float scale_, left_, bottom_;
  int width_, height_;
  Rect designBounds_;
  PixelRect viewport_;
};

}  // namespace engine

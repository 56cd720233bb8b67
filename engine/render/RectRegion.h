#pragma once
// A set of points kept as disjoint axis-aligned rectangles: the shape of a
// clip made of a union of rectangles, of its inverse, and of nested clips.
// Pieces are half-open ([min, max) on both axes) and never overlap, so a
// backend that draws once per piece draws every point at most once.
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class RectRegion {
 public:
  RectRegion() = default;
  explicit RectRegion(const Rect& rect);
  // The union of possibly overlapping rectangles.
  static RectRegion unionOf(const std::vector<Rect>& rects);
  // Everything inside `bounds` that is not in the union of `rects`.
  static RectRegion complementOf(const std::vector<Rect>& rects, const Rect& bounds);

  RectRegion intersection(const RectRegion& other) const;
  const std::vector<Rect>& pieces() const { return pieces_; }
  bool isEmpty() const { return pieces_.empty(); }
  float area() const;

 private:
  static RectRegion sweep(const std::vector<Rect>& rects, const Rect* complementBounds);
  std::vector<Rect> pieces_;
};

}  // namespace engine

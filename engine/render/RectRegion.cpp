/*
 * Turns overlapping rectangles into disjoint ones by sweeping horizontal bands from low y to high
 * y. Union and complement share the sweep; passing bounds selects the complement, which keeps the
 * gaps between covered spans instead of the spans. Intersection pairs the pieces of two regions,
 * and its results stay disjoint because both inputs are.
 */
#include "engine/render/RectRegion.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Span = std::pair<float, float>;

bool hasArea(const Rect& r) { return r.size.width > 0 && r.size.height > 0; }

// The covered x spans of the horizontal band [y0, y1), merged and sorted.
std::vector<Span> coveredSpans(const std::vector<Rect>& rects, float y0, float y1) {
  std::vector<Span> spans;
  // The sweep cuts at every rectangle edge, so a rectangle either fills a band's height or misses
  // it.
  for (const Rect& r : rects)
    if (r.getMinY() <= y0 && r.getMaxY() >= y1) spans.emplace_back(r.getMinX(), r.getMaxX());
  std::sort(spans.begin(), spans.end());
  std::vector<Span> merged;
  for (const Span& s : spans) {
    // Sorting by start means only the last merged span can meet the next one. Touching spans join
    // too: [0, 2) and [2, 5) become [0, 5).
    if (!merged.empty() && s.first <= merged.back().second)
      merged.back().second = std::max(merged.back().second, s.second);
    else
      merged.push_back(s);
  }
  return merged;
}

// Walks x rightwards past each covered span, which needs them sorted and merged. Covered [2, 4)
// within 0 to 10 leaves [0, 2) and [4, 10).
std::vector<Span> gapsWithin(const std::vector<Span>& covered, float x0, float x1) {
  std::vector<Span> gaps;
  float x = x0;
  for (const Span& s : covered) {
    if (s.first > x) gaps.emplace_back(x, std::min(s.first, x1));
    // The max keeps x from moving back when a span ends left of x0.
    x = std::max(x, s.second);
    if (x >= x1) break;
  }
  if (x < x1) gaps.emplace_back(x, x1);
  return gaps;
}

}  // namespace

RectRegion::RectRegion(const Rect& rect) {
  if (hasArea(rect)) pieces_.push_back(rect);
}

RectRegion RectRegion::unionOf(const std::vector<Rect>& rects) { return sweep(rects, nullptr); }

RectRegion RectRegion::complementOf(const std::vector<Rect>& rects, const Rect& bounds) {
  if (!hasArea(bounds)) return {};
  return sweep(rects, &bounds);
}

// Cuts the plane into bands at every rectangle edge; within a band the
// covered (or uncovered) x spans are fixed. Equal spans of neighbouring
// bands grow one piece, so a grid of touching cells comes out as few pieces.
RectRegion RectRegion::sweep(const std::vector<Rect>& input, const Rect* complementBounds) {
  std::vector<Rect> rects;
  for (const Rect& r : input)
    if (hasArea(r)) rects.push_back(r);
  std::vector<float> ys;
  for (const Rect& r : rects) {
    ys.push_back(r.getMinY());
    ys.push_back(r.getMaxY());
  }
  if (complementBounds) {
    ys.push_back(complementBounds->getMinY());
    ys.push_back(complementBounds->getMaxY());
    // Edges outside the bounds collapse onto them and go as duplicates below, so no band leaves
    // the bounds.
    for (float& y : ys) y = std::clamp(y, complementBounds->getMinY(), complementBounds->getMaxY());
  }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  RectRegion region;
  std::vector<Span> open;       // spans of the pieces still growing upwards
  std::vector<size_t> openIds;  // their index in region.pieces_
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    float y0 = ys[i], y1 = ys[i + 1];
    std::vector<Span> spans = coveredSpans(rects, y0, y1);
    if (complementBounds) spans = gapsWithin(spans, complementBounds->getMinX(), complementBounds->getMaxX());
    // A band without spans empties the open list, so equal spans above a vertical gap start new
    // pieces instead of growing across it.
    if (spans == open) {
      for (size_t id : openIds) region.pieces_[id].size.height = y1 - region.pieces_[id].origin.y;
      continue;
    }
    open = spans;
    openIds.clear();
    for (const Span& s : spans) {
      openIds.push_back(region.pieces_.size());
      region.pieces_.emplace_back(s.first, y0, s.second - s.first, y1 - y0);
    }
  }
  return region;
}

RectRegion RectRegion::intersection(const RectRegion& other) const {
  RectRegion out;
  for (const Rect& a : pieces_) {
    for (const Rect& b : other.pieces_) {
      float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
      float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
      // Strict comparisons drop pairs that merely touch, so no piece has zero area.
      if (x0 < x1 && y0 < y1) out.pieces_.emplace_back(x0, y0, x1 - x0, y1 - y0);
    }
  }
  return out;
}

float RectRegion::area() const {
  float sum = 0;
  for (const Rect& r : pieces_) sum += r.size.width * r.size.height;
  return sum;
}

}  // namespace engine

/*
 * Fixes the design-to-pixel mapping from the view at construction, then turns design rectangles
 * into pixel ranges.
 */
#include "engine/render/FrameMapping.h"

namespace engine {

FrameMapping::FrameMapping(const View& view)
    : scale_(view.getScale()),
      left_(view.getViewportRect().getMinX()),
      bottom_(view.getFrameSize().height - view.getViewportRect().getMinY()),
      width_(int(std::lround(view.getFrameSize().width))),
      height_(int(std::lround(view.getFrameSize().height))),
      designBounds_(Vec2(), view.getDesignResolutionSize()) {
  // Runs after the initialisers because pixelsOf reads scale_, left_ and bottom_.
  viewport_ = pixelsOf(designBounds_).intersection({0, 0, width_, height_});
}

PixelRect FrameMapping::pixelsOf(const Rect& design) const {
  Vec2 a = toPixel(Vec2(design.getMinX(), design.getMaxY()));  // top-left in pixels
  Vec2 b = toPixel(Vec2(design.getMaxX(), design.getMinY()));
  // Edges at 10.5 and 12.4 give [10, 12).
  return {firstPixelFrom(a.x), firstPixelFrom(a.y), firstPixelFrom(b.x), firstPixelFrom(b.y)};
}

}  // namespace engine

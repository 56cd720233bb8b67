#pragma once
// The software rasterizer as a window uses it: it keeps the last frame and
// draws each new display list only where it differs from the one before
// (see FrameDamage), leaving exactly the pixels a whole frame would have.
#include <vector>

#include "engine/render/FrameDamage.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

class RegionRasterizer {
 public:
  // `threads` as for SoftwareRasterizer.
  explicit RegionRasterizer(unsigned threads = 0) : rasterizer_(threads) {}

  // Brings the frame up to `list`; returns the pieces drawn anew, which a
  // window must show (none when nothing changed).
  const std::vector<PixelRect>& draw(const DisplayList& list, const View& view) {
    const std::vector<PixelRect>& changed = damage_.compare(list, FrameMapping(view));
    if (!changed.empty()) rasterizer_.redraw(list, view, changed);
    return changed;
  }
  // The next frame is drawn whole (the shown picture was lost).
  void invalidate() { damage_.invalidate(); }
  const SoftwareRasterizer& frame() const { return rasterizer_; }

 private:
  FrameDamage damage_;
  SoftwareRasterizer rasterizer_;
};

}  // namespace engine

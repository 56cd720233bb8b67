#pragma once
// Which pixels of a frame can differ from the frame before, found by
// comparing the two display lists: the draws they share in the same order
// (same triangles, texture, blending and clips) put the same pixels down,
// so every pixel that no other draw of either list touches stays as it
// was. The changed region is the union of the pixel bounds of those other
// draws, old and new, cut to their clips and the design area. A still
// screen gives nothing to draw, a bobbing figure the figure's box.
// Textures are taken as unchanging: an equal texture is the same picture.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/render/FrameMapping.h"

namespace engine {

class FrameDamage {
 public:
  // The frame pixels where `list` may draw otherwise than the list given
  // last: disjoint rectangles, none when nothing changed, and the whole
  // frame at first, after invalidate() or when the mapping changed. Few
  // rectangles: many small changes merge into larger blocks, and a frame
  // that changes nearly everywhere gives its design area whole.
  const std::vector<PixelRect>& compare(const DisplayList& list, const FrameMapping& mapping);
  // The next frame counts as changed everywhere (the picture was lost).
  void invalidate() { valid_ = false; }

 private:
  // One draw of a list: its command, its clip, a digest of all it does
  // and the pixels it may touch.
  struct Draw {
    uint64_t digest;
    uint32_t command;
    int32_t clip;  // command index of the innermost PushClip around it, or -1
    PixelRect bounds;
  };
  void findDraws(const DisplayList& list, const FrameMapping& mapping, std::vector<Draw>& draws,
                 std::vector<int32_t>& clipParents) const;
  bool sameDraw(const Draw& old, const Draw& now, const DisplayList& list) const;
  bool sameClip(int32_t old, int32_t now, const DisplayList& list) const;
  void merge(std::vector<PixelRect>& rects, const FrameMapping& mapping);

  DisplayList last_;  // holds its textures, so an equal pointer is the same texture
  std::vector<Draw> lastDraws_, draws_;
  std::vector<int32_t> lastClipParents_, clipParents_;  // by command index
  std::vector<uint64_t> lastDigests_, digests_;
  std::vector<std::pair<uint32_t, uint32_t>> shared_;
  int lastWidth_ = 0, lastHeight_ = 0;
  PixelRect lastViewport_;
  Rect lastDesign_;
  bool valid_ = false;
  std::vector<PixelRect> changed_;
};

}  // namespace engine

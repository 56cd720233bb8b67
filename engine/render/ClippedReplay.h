#pragma once
// Replays a display list for a backend that can only scissor by one pixel
// rectangle: each clip (a union of rectangles, or its inverse; nested clips
// intersect) is cut into disjoint rectangles, and the commands inside it
// are replayed once per rectangle with that scissor. Exact for our stencils
// (rectangles), at the price of one pass per piece; neighbouring board
// cells merge into few pieces. Everything is scissored to the viewport, so
// the letterbox bars stay as the backend cleared them.
#include "engine/render/DisplayList.h"
#include "engine/render/FrameMapping.h"

namespace engine {

class ClippedDrawTarget {
 public:
  virtual ~ClippedDrawTarget() = default;
  // Later draws touch only these pixels (never empty, inside the frame).
  virtual void setScissor(const PixelRect& pixels) = 0;
  virtual void drawTriangles(const DisplayList& list, const DrawCommand& command) = 0;
};

// `limit` narrows every scissor further (a band of rows drawn by one thread).
void replayClipped(const DisplayList& list, const FrameMapping& mapping, ClippedDrawTarget& target);
void replayClipped(const DisplayList& list, const FrameMapping& mapping, ClippedDrawTarget& target,
                   const PixelRect& limit);

}  // namespace engine

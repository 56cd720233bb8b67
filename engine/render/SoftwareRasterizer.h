#pragma once
// Draws display lists into an RGBA pixel buffer on the CPU: the headless
// screenshots, and the window when the platform offers no GPU renderer.
// Nearest-texel sampling, straight-alpha blending over an opaque frame,
// pixel centres decide coverage (edges half-open, as GPUs do). Axis-aligned
// quads, the bulk of every frame, take a fast path, and bands of rows are
// drawn on a few threads. Texture pixels are read where they are; a texture
// without pixels draws nothing. Call from one thread.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/ParallelFor.h"
#include "engine/render/DisplayList.h"
#include "engine/render/FrameMapping.h"
#include "engine/render/TextureReleaseWatch.h"
#include "engine/scene/View.h"

namespace engine {

class SoftwareRasterizer {
 public:
  // `threads` drawing bands at once; 0 picks a few by the machine.
  explicit SoftwareRasterizer(unsigned threads = 0);
  ~SoftwareRasterizer();

  // A frame of the view's size: black, then the list in the design area.
  void draw(const DisplayList& list, const View& view);
  // Draws only `pieces` (frame pixels, disjoint) anew and keeps the rest of
  // the last frame, pixel for pixel as draw() would give them; the whole
  // frame when the last one had another size.
  void redraw(const DisplayList& list, const View& view, const std::vector<PixelRect>& pieces);

  int width() const { return width_; }
  int height() const { return height_; }
  // Rows top to bottom, RGBA bytes (SDL_PIXELFORMAT_RGBA32), alpha 255.
  const uint32_t* pixels() const { return frame_.data(); }
  Color4B pixelAt(int x, int y) const;

 private:
  class Painter;
  void learnTextures(const DisplayList& list);
  void paint(const DisplayList& list, const FrameMapping& mapping, const std::vector<PixelRect>& pieces);

  int width_ = 0, height_ = 0;
  std::vector<uint32_t> frame_;
  std::unordered_map<uint64_t, bool> opaque_;  // by texture id, filled before painters start
  TextureReleaseWatch released_;
  unsigned threads_;
  std::unique_ptr<ParallelFor> workers_;
};

}  // namespace engine

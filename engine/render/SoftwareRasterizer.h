#pragma once
// Draws display lists into an RGBA pixel buffer on the CPU: the headless
// screenshots, and the window when the platform offers no GPU renderer.
// Nearest-texel sampling, straight-alpha blending over an opaque frame,
// pixel centres decide coverage (edges half-open, as GPUs do). Axis-aligned
// quads, the bulk of every frame, take a fast path. Texture pixels are read
// where they are; a texture without pixels draws nothing. Main thread only.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/ClippedReplay.h"
#include "engine/render/TextureReleaseWatch.h"

namespace engine {

class SoftwareRasterizer : private ClippedDrawTarget {
 public:
  // A frame of the view's size: black, then the list in the design area.
  void draw(const DisplayList& list, const View& view);

  int width() const { return width_; }
  int height() const { return height_; }
  // Rows top to bottom, RGBA bytes (SDL_PIXELFORMAT_RGBA32), alpha 255.
  const uint32_t* pixels() const { return frame_.data(); }
  Color4B pixelAt(int x, int y) const;

 private:
  struct TextureView;
  void setScissor(const PixelRect& pixels) override { scissor_ = pixels; }
  void drawTriangles(const DisplayList& list, const DrawCommand& command) override;
  bool drawQuadFast(const Vertex* v, const TextureView& texture);
  void drawTriangle(const Vertex* v, const TextureView& texture);
  bool isOpaque(const Texture& texture);

  int width_ = 0, height_ = 0;
  std::vector<uint32_t> frame_;
  PixelRect scissor_;
  const FrameMapping* mapping_ = nullptr;
  std::unordered_map<uint64_t, bool> opaque_;  // by texture id
  TextureReleaseWatch released_;
};

}  // namespace engine

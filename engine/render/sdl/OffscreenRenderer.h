#pragma once
// Draws frames in memory with the software rasterizer, without any window
// or display: the headless runs' screenshots, and a backend for the
// director when every frame should be rasterised (benchmarks).
#include "engine/render/FrameCapture.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Director.h"

namespace engine {

class OffscreenRenderer : public RenderBackend, public FrameCapture {
 public:
  void present(const DisplayList& list, const View& view) override { rasterizer_.draw(list, view); }
  bool saveScreenshot(const std::string& path, const DisplayList& list, const View& view) override;
  // The last frame drawn.
  const SoftwareRasterizer& frame() const { return rasterizer_; }

 private:
  SoftwareRasterizer rasterizer_;
};

}  // namespace engine

#pragma once
// Draws display lists into the page's canvas with WebGL 2: the GPU maps
// design coordinates to pixels, blends (straight alpha, or added for glows)
// and filters linearly. Each frame's vertices go up in one buffer as they
// are; each command is one draw of its range. Clips go through the clipped
// replay, with the GPU's scissor. Textures are uploaded on first use and
// dropped when the texture dies. Screenshots read the canvas back, so they
// show what the player sees. Main thread only, with the context current.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/ClippedReplay.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/TextureReleaseWatch.h"
#include "engine/scene/Director.h"

namespace engine {

class WebGlRenderer : public RenderBackend, public FrameCapture, private ClippedDrawTarget {
 public:
  // Makes the context's program and buffers; false (one error line) when
  // the current context cannot compile them.
  bool init();
  ~WebGlRenderer() override;

  void present(const DisplayList& list, const View& view) override;
  bool saveScreenshot(const std::string& path, const DisplayList& list, const View& view) override;

 private:
  void setScissor(const PixelRect& pixels) override;
  void drawTriangles(const DisplayList& list, const DrawCommand& command) override;
  unsigned textureFor(const Texture& texture);
  void dropReleasedTextures();

  unsigned program_ = 0, vertexArray_ = 0, vertexBuffer_ = 0, white_ = 0;
  int frameSizeUniform_ = -1, scaleUniform_ = -1, originUniform_ = -1;
  int frameHeight_ = 0;
  std::unordered_map<uint64_t, unsigned> textures_;  // 0: could not upload
  TextureReleaseWatch released_;
};

}  // namespace engine

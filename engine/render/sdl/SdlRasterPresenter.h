#pragma once
// The window's backend when there is no GPU to draw with: frames are drawn
// by our rasterizer and copied into the window's own surface, with no SDL
// renderer and so no OpenGL behind it. Each frame redraws and shows only
// the pixels that changed since the last one; a still screen costs
// nothing but the comparison.
#include <vector>

#include "engine/render/RegionRasterizer.h"
#include "engine/scene/Director.h"

struct SDL_Window;

namespace engine {

class SdlRasterPresenter : public RenderBackend {
 public:
  // Shows frames in `window`, which must outlive this object.
  explicit SdlRasterPresenter(SDL_Window* window) : window_(window) {}

  void present(const DisplayList& list, const View& view) override;
  void invalidate() override { frame_.invalidate(); }

 private:
  SDL_Window* window_;
  const void* surface_ = nullptr;  // the window surface last drawn into
  int surfaceWidth_ = 0, surfaceHeight_ = 0;
  RegionRasterizer frame_;
};

}  // namespace engine

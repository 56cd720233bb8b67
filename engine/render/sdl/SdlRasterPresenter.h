#pragma once
// The window's backend when SDL has only its software renderer (no GPU, a
// virtual display): frames are drawn by our rasterizer, which is far faster
// than SDL's software triangles, and shown as one streaming texture.
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Director.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRasterPresenter : public RenderBackend {
 public:
  // Shows frames through `renderer`, which must outlive this object.
  explicit SdlRasterPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlRasterPresenter() override;
  SdlRasterPresenter(const SdlRasterPresenter&) = delete;
  SdlRasterPresenter& operator=(const SdlRasterPresenter&) = delete;

  void present(const DisplayList& list, const View& view) override;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* frame_ = nullptr;
  int frameWidth_ = 0, frameHeight_ = 0;
  SoftwareRasterizer rasterizer_;
};

}  // namespace engine

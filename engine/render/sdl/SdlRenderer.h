#pragma once
// Draws display lists through an SDL_Renderer with SDL_RenderGeometry: the
// window's backend when SDL offers a GPU renderer. Textures are uploaded on
// first use (keyed by texture id, freed when the texture dies), blended as
// straight alpha (or added, for glows) and filtered linearly; vertex colours
// carry tint and opacity. Clips go through the clipped replay: one pass per
// disjoint rectangle with SDL's clip rectangle as scissor. Main thread only.
#include <unordered_map>
#include <vector>

#include "engine/render/ClippedReplay.h"
#include "engine/render/TextureReleaseWatch.h"
#include "engine/scene/Director.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderer : public RenderBackend, private ClippedDrawTarget {
 public:
  // Draws into `renderer`, which must outlive this object.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // draw() and show the result.
  void present(const DisplayList& list, const View& view) override;
  // The frame into the renderer's target: black, then the design area.
  void draw(const DisplayList& list, const View& view);

 private:
  void setScissor(const PixelRect& pixels) override;
  void drawTriangles(const DisplayList& list, const DrawCommand& command) override;
  SDL_Texture* upload(const Texture& texture);

  SDL_Renderer* renderer_;
  const FrameMapping* mapping_ = nullptr;
  std::unordered_map<uint64_t, SDL_Texture*> textures_;  // null: could not upload
  std::vector<SDL_Vertex> scratch_;
  TextureReleaseWatch released_;
};

}  // namespace engine

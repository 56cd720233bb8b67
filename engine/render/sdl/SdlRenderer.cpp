/*
 * Replays a display list as SDL geometry, holding one SDL texture per engine texture id. Each draw
 * first frees the textures whose ids were released, then clears the target and runs the clipped
 * replay, which calls back into setScissor() and drawTriangles(). Uploads happen inside
 * drawTriangles(), the first time a texture is met.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderer::~SdlRenderer() {
  for (auto& entry : textures_)
    if (entry.second) SDL_DestroyTexture(entry.second);
}

void SdlRenderer::present(const DisplayList& list, const View& view) {
  draw(list, view);
  SDL_RenderPresent(renderer_);
}

void SdlRenderer::draw(const DisplayList& list, const View& view) {
  for (uint64_t id : released_.takeReleased()) {
    auto found = textures_.find(id);
    // A released id may never have been drawn here, and a null entry is a failed upload with
    // nothing to destroy.
    if (found == textures_.end()) continue;
    if (found->second) SDL_DestroyTexture(found->second);
    textures_.erase(found);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  FrameMapping mapping(view);
  // The mapping is a local, so mapping_ is set just for the replay, where drawTriangles() reads
  // it.
  mapping_ = &mapping;
  replayClipped(list, mapping, *this);
  mapping_ = nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::setScissor(const PixelRect& p) {
  SDL_Rect r{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderer::upload(const Texture& texture) {
  auto found = textures_.find(texture.getId());
  if (found != textures_.end()) return found->second;
  const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
  SDL_Texture* t = nullptr;
  // Needs exactly four bytes per pixel: a 16x8 texture must hold 512.
  if (texture.getPixels().size() == size_t(w) * size_t(h) * 4) {
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t && SDL_UpdateTexture(t, nullptr, texture.getPixels().data(), w * 4) == 0) {
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    } else if (t) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
  }
  if (!t) logError("cannot upload texture %s (%dx%d): %s", texture.getKey().c_str(), w, h, SDL_GetError());
  // A failure is stored as null too, so it is logged once and later draws skip it without
  // retrying.
  textures_[texture.getId()] = t;
  return t;
}

void SdlRenderer::drawTriangles(const DisplayList& list, const DrawCommand& cmd) {
  SDL_Texture* texture = nullptr;
  if (cmd.texture) {
    texture = upload(*cmd.texture);
    if (!texture) return;
  }
  SDL_BlendMode blend = cmd.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // SDL takes the blend mode from the texture when there is one, otherwise from the renderer.
  if (texture)
    SDL_SetTextureBlendMode(texture, blend);
  else
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  // Keeps whole triangles: a count of 8 gives 8 - 2 = 6 vertices.
  scratch_.resize(cmd.count - cmd.count % 3);
  const Vertex* v = list.vertices().data() + cmd.first;
  for (size_t i = 0; i < scratch_.size(); ++i) {
    Vec2 p = mapping_->toPixel(v[i].position);
    scratch_[i] = {
        {p.x, p.y}, {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a}, {v[i].texCoord.x, v[i].texCoord.y}};
  }
  SDL_RenderGeometry(renderer_, texture, scratch_.data(), int(scratch_.size()), nullptr, 0);
}

}  // namespace engine

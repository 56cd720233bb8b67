/*
 * Rasterizes each frame on the CPU, copies it into a streaming texture and presents that. The
 * texture is kept between frames and remade only when the frame size changes.
 */
#include "engine/render/sdl/SdlRasterPresenter.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

SdlRasterPresenter::~SdlRasterPresenter() {
  if (frame_) SDL_DestroyTexture(frame_);
}

void SdlRasterPresenter::present(const DisplayList& list, const View& view) {
  rasterizer_.draw(list, view);
  const int w = rasterizer_.width(), h = rasterizer_.height();
  if (w <= 0 || h <= 0) return;
  if (w != frameWidth_ || h != frameHeight_) {  // a failed size is not retried every frame
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    frameWidth_ = w;
    frameHeight_ = h;
    if (frame_)
      SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    else
      logError("cannot make a %dx%d frame texture: %s", w, h, SDL_GetError());
  }
  if (!frame_) return;
  // The pitch is in bytes: a 640-pixel row takes 2560.
  SDL_UpdateTexture(frame_, nullptr, rasterizer_.pixels(), w * 4);
  // Null rectangles stretch the opaque frame over the whole target.
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace engine

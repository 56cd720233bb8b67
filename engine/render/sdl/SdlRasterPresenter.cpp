/*
 * Rasterises each frame in memory, converts the changed rectangles into the window surface's own
 * pixel format, and asks SDL to show those same rectangles. The surface last used is remembered by
 * address and size, so a different one forces a whole redraw. That check has to come before the
 * draw, which works out what changed.
 */
#include "engine/render/sdl/SdlRasterPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

void SdlRasterPresenter::present(const DisplayList& list, const View& view) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) {
    logError("cannot draw into the window: %s", SDL_GetError());
    return;
  }
  // A new surface (the window was resized) holds nothing yet.
  if (surface != surface_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_) frame_.invalidate();
  surface_ = surface;
  surfaceWidth_ = surface->w;
  surfaceHeight_ = surface->h;

  const std::vector<PixelRect>& changed = frame_.draw(list, view);
  if (changed.empty()) return;
  const SoftwareRasterizer& drawn = frame_.frame();
  // The surface and the drawn frame may differ in size, so copies stay inside both: a 100x80
  // surface and a 120x60 frame share 100x60.
  const PixelRect shown{0, 0, std::min(surface->w, drawn.width()), std::min(surface->h, drawn.height())};
  std::vector<SDL_Rect> rects;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  for (const PixelRect& piece : changed) {
    PixelRect p = piece.intersection(shown);
    if (p.isEmpty()) continue;
    const uint32_t* from = drawn.pixels() + size_t(p.y0) * size_t(drawn.width()) + size_t(p.x0);
    // Surface rows are stepped by pitch, in bytes, because they may be padded; the source rows are
    // packed.
    auto* to = static_cast<uint8_t*>(surface->pixels) + size_t(p.y0) * size_t(surface->pitch) +
               size_t(p.x0) * surface->format->BytesPerPixel;
    SDL_ConvertPixels(p.x1 - p.x0, p.y1 - p.y0, SDL_PIXELFORMAT_RGBA32, from, drawn.width() * 4,
                      surface->format->format, to, surface->pitch);
    rects.push_back({p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
}

}  // namespace engine

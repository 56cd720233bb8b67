/*
 * Wraps the caller's pixels in an SDL surface and has SDL_image encode it to the path, logging one
 * line on failure.
 */
#include "engine/render/sdl/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

bool writePng(const std::string& path, const uint32_t* rgba, int width, int height) {
  if (width <= 0 || height <= 0) {
    logError("cannot write %s: the frame is empty", path.c_str());
    return false;
  }
  // The surface borrows the pixels, so freeing it leaves the buffer alone. Pitch is in bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError("cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) logError("cannot write %s: %s", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine

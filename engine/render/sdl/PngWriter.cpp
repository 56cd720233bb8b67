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
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba), width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError("cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
  }
  // The file is closed here: a full disk shows only when the last buffer
  // is written out, and IMG_SavePNG would not tell.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
  bool ok = file && IMG_SavePNG_RW(surface, file, 0) == 0;
  if (file && SDL_RWclose(file) != 0) ok = false;
  if (!ok) logError("cannot write %s: %s", path.c_str(), SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine

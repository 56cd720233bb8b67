/*
 * Rasterizes the list again for each screenshot, so the saved picture also becomes what frame()
 * returns.
 */
#include "engine/render/sdl/OffscreenRenderer.h"

#include "engine/render/sdl/PngWriter.h"

namespace engine {

bool OffscreenRenderer::saveScreenshot(const std::string& path, const DisplayList& list, const View& view) {
  rasterizer_.draw(list, view);
  return writePng(path, rasterizer_.pixels(), rasterizer_.width(), rasterizer_.height());
}

}  // namespace engine

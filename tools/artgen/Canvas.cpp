/*
 * Owns an ARGB cairo surface and its drawing context, and moves pictures between cairo memory and
 * files. Cairo holds each pixel as one 32-bit number with alpha in the top byte and colours
 * premultiplied, its rows stride bytes apart. The JPEG writer and the reader convert between that
 * and stb's tightly packed RGB bytes. Both writers flush first, so that pending drawing reaches
 * the pixels.
 */
#include "Canvas.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace artgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::writePng(const std::string& path) const {
  cairo_surface_flush(surface_);
  cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(path + ": cannot write PNG (" + cairo_status_to_string(status) + ")");
}

void Canvas::writeJpg(const std::string& path, int quality) const {
  cairo_surface_flush(surface_);
  const unsigned char* src = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  std::vector<unsigned char> rgb(static_cast<size_t>(width_) * height_ * 3);
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(src + y * stride);
    for (int x = 0; x < width_; ++x) {
      uint32_t p = row[x];
      // JPEG has no alpha: composite over white so stray translucency stays light.
      unsigned a = p >> 24;
      unsigned char* d = &rgb[(static_cast<size_t>(y) * width_ + x) * 3];
      // The colours are already multiplied by alpha, so adding the missing white cannot pass 255:
      // half-transparent red, stored as 128, 0, 0 with alpha 128, becomes 255, 127, 127.
      d[0] = static_cast<unsigned char>(((p >> 16) & 0xff) + (255 - a));
      d[1] = static_cast<unsigned char>(((p >> 8) & 0xff) + (255 - a));
      d[2] = static_cast<unsigned char>((p & 0xff) + (255 - a));
    }
  }
  if (!stbi_write_jpg(path.c_str(), width_, height_, 3, rgb.data(), quality))
    throw std::runtime_error(path + ": cannot write JPEG");
}

cairo_surface_t* loadPicture(const std::string& path) {
  // Only a lower-case .png ending takes this branch and can keep alpha; other names go to stb,
  // which is asked for three channels. The caller has to destroy the returned surface.
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports failure through an error surface, not null, so the status is what tells.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return nullptr;
    }
    return s;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 3);
  if (!px) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  unsigned char* dst = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(dst + y * stride);
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
      row[x] = 0xff000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
  }
  // Cairo has to be told that the pixels were written directly.
  cairo_surface_mark_dirty(s);
  stbi_image_free(px);
  return s;
}

}  // namespace artgen

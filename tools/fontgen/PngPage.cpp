/*
 * Holds a page of straight-alpha pixels that starts fully transparent, takes glyphs by plain
 * copying and converts to Cairo's premultiplied format only when written as PNG.
 */
#include "PngPage.h"

#include <cairo.h>

#include <algorithm>

namespace fontgen {

PngPage::PngPage(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

// Replaces the pixels under the glyph, without blending; the whole glyph box has to lie inside the
// page, as positions are not clipped.
void PngPage::blit(const GlyphImage& g, int x, int y) {
  for (int row = 0; row < g.height; ++row) {
    const uint8_t* src = &g.rgba[static_cast<size_t>(row) * g.width * 4];
    std::copy(src, src + g.width * 4, &rgba[(static_cast<size_t>(y + row) * width + x) * 4]);
  }
}

bool PngPage::write(const std::string& path, std::string& error) const {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    error = path + ": cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " image";
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Cairo keeps premultiplied native-endian ARGB words.
  for (int row = 0; row < height; ++row) {
    auto* dst = reinterpret_cast<uint32_t*>(data + row * stride);
    for (int col = 0; col < width; ++col) {
      const uint8_t* p = &rgba[(static_cast<size_t>(row) * width + col) * 4];
      const uint32_t a = p[3];
      // Adding 127 rounds to nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
      // division gives 100.
      auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
      dst[col] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
    }
  }
  // Cairo has to be told that its pixels were written directly.
  cairo_surface_mark_dirty(surface);
  cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = path + ": cannot write PNG (" + cairo_status_to_string(status) + ")";
    return false;
  }
  return true;
}

}  // namespace fontgen

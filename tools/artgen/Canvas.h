#pragma once
// One picture being drawn: an ARGB surface with its cairo context, and the
// writers that turn it into a file (PNG through cairo, JPEG through stb).
#include <cairo.h>

#include <string>

namespace artgen {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Both throw std::runtime_error naming the file and the fault.
  void writePng(const std::string& path) const;
  void writeJpg(const std::string& path, int quality = 90) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Reads a PNG or JPEG back (for the contact sheet); null when unreadable.
cairo_surface_t* loadPicture(const std::string& path);

}  // namespace artgen

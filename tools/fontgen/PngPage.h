#pragma once
// A straight-alpha RGBA page and its PNG output.
#include <cstdint>
#include <string>
#include <vector>

#include "GlyphImage.h"

namespace fontgen {

struct PngPage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  PngPage(int w, int h);
  void blit(const GlyphImage& glyph, int x, int y);
  bool write(const std::string& path, std::string& error) const;
};

}  // namespace fontgen

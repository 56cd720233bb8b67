#pragma once
// One finished glyph: straight-alpha RGBA pixels and its placement.
#include <cstdint>
#include <vector>

namespace fontgen {

struct GlyphImage {
  uint32_t codepoint = 0;
  int width = 0;
  int height = 0;
  int left = 0;               // pixels right of the pen
  int top = 0;                // pixels above the baseline
  int advance = 0;            // pen advance in pixels
  std::vector<uint8_t> rgba;  // width * height * 4
};

}  // namespace fontgen

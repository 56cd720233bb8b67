#pragma once
// Places rectangles on one page (power-of-two width), tallest rows first.
#include <vector>

namespace fontgen {

struct PackedRect {
  int x = 0;
  int y = 0;
};

struct AtlasLayout {
  int width = 0;
  int height = 0;
  std::vector<PackedRect> places;  // same order as the input sizes
};

struct RectSize {
  int width;
  int height;
};

// `gap` empty pixels between neighbours (and at the page edge) keep filtered
// sampling from bleeding one glyph into the next.
AtlasLayout packAtlas(const std::vector<RectSize>& sizes, int gap);

}  // namespace fontgen

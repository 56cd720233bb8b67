#pragma once
// An 8-bit coverage image placed in glyph space: column 0 sits at `left`
// pixels right of the pen, row 0 at `top` pixels above the baseline.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fontgen {

struct AlphaMask {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> alpha;

  bool empty() const { return width == 0 || height == 0; }
  // Coverage at a glyph-space pixel (x right of the pen, y above the baseline
  // counted from the pixel's top edge); 0 outside.
  uint8_t at(int x, int y) const;
};

// The mask moved by (dx, dy) screen pixels (dy down) and blurred with a box of
// the given radius applied twice, which is close enough to a gaussian.
AlphaMask shiftedBlur(const AlphaMask& mask, int dx, int dy, int radius);

}  // namespace fontgen

/*
 * Looks up coverage by glyph position and makes shifted, blurred copies of a mask. The copy is
 * first placed in a larger, zeroed image, then box passes run over its rows and columns, so the
 * blur has room to spread.
 */
#include "AlphaMask.h"

namespace fontgen {
namespace {

// One box pass along rows (horizontal) or columns, in place via a copy.
void boxPass(AlphaMask& m, int radius, bool horizontal) {
  // The running sum subtracts pixels this pass has already overwritten, so it has to read from an
  // untouched copy.
  std::vector<uint8_t> src = m.alpha;
  const int len = horizontal ? m.width : m.height;
  const int lines = horizontal ? m.height : m.width;
  const int window = 2 * radius + 1;
  for (int line = 0; line < lines; ++line) {
    auto idx = [&](int i) { return horizontal ? line * m.width + i : i * m.width + line; };
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) {
      if (i >= 0 && i < len) sum += src[idx(i)];
    }
    for (int i = 0; i < len; ++i) {
      // Half the window is added to round to nearest. Pixels beyond the edge count as zero but
      // stay in the divisor. With radius 1, a lone 255 becomes (255 + 1) / 3 = 85 on itself and
      // both neighbours.
      m.alpha[idx(i)] = static_cast<uint8_t>((sum + window / 2) / window);
      int out = i - radius;
      int in = i + radius + 1;
      if (out >= 0) sum -= src[idx(out)];
      if (in < len) sum += src[idx(in)];
    }
  }
}

}  // namespace

uint8_t AlphaMask::at(int x, int y) const {
  int col = x - left;
  int row = top - y;
  if (col < 0 || row < 0 || col >= width || row >= height) return 0;
  return alpha[row * width + col];
}

AlphaMask shiftedBlur(const AlphaMask& mask, int dx, int dy, int radius) {
  AlphaMask out;
  if (mask.empty()) return out;
  const int grow = 2 * radius;  // two passes each reach `radius` further
  out.width = mask.width + 2 * grow;
  out.height = mask.height + 2 * grow;
  out.left = mask.left + dx - grow;
  // dy points down while top counts upwards, hence the minus. With top 10, dy 3 and radius 2, the
  // new top is 10 - 3 + 4 = 11.
  out.top = mask.top - dy + grow;
  out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int row = 0; row < mask.height; ++row) {
    for (int col = 0; col < mask.width; ++col) {
      out.alpha[(row + grow) * out.width + col + grow] = mask.alpha[row * mask.width + col];
    }
  }
  for (int pass = 0; pass < 2 && radius > 0; ++pass) {
    boxPass(out, radius, true);
    boxPass(out, radius, false);
  }
  return out;
}

}  // namespace fontgen

/*
 * Makes the cell sets that recipes use as board shapes and piece positions. Most shapes are a yes
 * or no test that where() runs over all 81 cells; art() reads a drawing instead, and the mirror
 * functions join a set with its flipped copy. Each function returns a new set and leaves its
 * arguments alone.
 */
#include "Shapes.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace levelgen {
namespace {

template <typename Test>
Cells where(Test test) {
  Cells cells;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      if (test(r, c)) cells.add(r, c);
  return cells;
}

Cells mapped(const Cells& cells, int (*rowOf)(int), int (*colOf)(int)) {
  Cells result;
  for (const Cell& c : cells.list()) result.add(rowOf(c.row), colOf(c.col));
  return result;
}

int same(int v) { return v; }
// Swaps 0 and 8 and leaves the middle, 4, in place.
int flip(int v) { return kSide - 1 - v; }

}  // namespace

Cells full() {
  return where([](int, int) { return true; });
}

Cells cell(int row, int col) { return Cells{{row, col}}; }

Cells rect(int row0, int col0, int row1, int col1) {
  // Sorting the bounds lets callers name two opposite corners in either order.
  const int r0 = std::min(row0, row1), r1 = std::max(row0, row1);
  const int c0 = std::min(col0, col1), c1 = std::max(col0, col1);
  return where([=](int r, int c) { return r >= r0 && r <= r1 && c >= c0 && c <= c1; });
}

Cells row(int r) { return rect(r, 0, r, kSide - 1); }
Cells col(int c) { return rect(0, c, kSide - 1, c); }
Cells rows(int from, int to) { return rect(from, 0, to, kSide - 1); }
Cells cols(int from, int to) { return rect(0, from, kSide - 1, to); }

Cells centre(int side) {
  // Side 3 gives rows and columns 3 to 5. An even side can't be centred on nine cells: side 4
  // gives 2 to 5, nearer the bottom left.
  const int low = (kSide - side) / 2;
  return rect(low, low, low + side - 1, low + side - 1);
}

Cells diamond(int radius) {
  // Steps are counted from the middle cell (4, 4): radius 0 is that cell alone, and radius 4 just
  // touches the middle of each edge.
  return where([=](int r, int c) { return std::abs(r - 4) + std::abs(c - 4) <= radius; });
}

Cells octagon(int cut) {
  return where([=](int r, int c) {
    // Distances to the nearest edges add up to 0 in a corner, so cut 2 removes three cells there:
    // the corner and its two neighbours.
    const int dr = std::min(r, kSide - 1 - r), dc = std::min(c, kSide - 1 - c);
    return dr + dc >= cut;
  });
}

Cells hourglass(int waist) {
  // Waist 1 leaves three cells in rows 3 to 5, and the rows widen to all nine at the top and
  // bottom.
  return where([=](int r, int c) { return std::abs(c - 4) <= std::max(waist, std::abs(r - 4)); });
}

Cells ring(int inset, int width) {
  return where([=](int r, int c) {
    // The distance to the nearest edge: inset 0 with width 1 is the outer rim.
    const int d = std::min({r, c, kSide - 1 - r, kSide - 1 - c});
    return d >= inset && d < inset + width;
  });
}

Cells checker(int parity) {
  // Parity 0 includes the corner (0, 0), parity 1 its neighbours; other values match no cell.
  return where([=](int r, int c) { return (r + c) % 2 == parity; });
}

Cells corners(int side) { return mirrorFourWays(rect(0, 0, side - 1, side - 1)); }

Cells art(std::initializer_list<const char*> lines) {
  if (lines.size() != size_t(kSide)) throw std::invalid_argument("art needs 9 lines");
  Cells cells;
  int r = kSide - 1;
  for (const char* line : lines) {
    const std::string text(line);
    if (text.size() != size_t(kSide)) throw std::invalid_argument("art line '" + text + "' is not 9 wide");
    // Any character but '.' and a space marks a cell, so the choice of letter has no meaning.
    for (int c = 0; c < kSide; ++c)
      if (text[size_t(c)] != '.' && text[size_t(c)] != ' ') cells.add(r, c);
    --r;
  }
  return cells;
}

Cells mirrorLeftRight(const Cells& cells) { return cells | mapped(cells, same, flip); }
Cells mirrorTopBottom(const Cells& cells) { return cells | mapped(cells, flip, same); }
// The second mirror works on the joined result of the first, which is how a single corner reaches
// all four.
Cells mirrorFourWays(const Cells& cells) { return mirrorTopBottom(mirrorLeftRight(cells)); }

Cells shifted(const Cells& cells, int rows, int cols) {
  Cells result;
  for (const Cell& c : cells.list()) result.add(c.row + rows, c.col + cols);
  return result;
}

}  // namespace levelgen

/*
 * Implements the board set as one bit per cell at index row * 9 + col, so (4, 2) is bit 38. The
 * operators return new sets, while add() changes its own and can be chained.
 */
#include "Cells.h"

namespace levelgen {

Cells::Cells(std::initializer_list<Cell> cells) {
  for (const Cell& c : cells) add(c.row, c.col);
}

bool Cells::has(int row, int col) const { return inside(row, col) && bits_[size_t(row * kSide + col)]; }

Cells& Cells::add(int row, int col) {
  if (inside(row, col)) bits_.set(size_t(row * kSide + col));
  return *this;
}

std::vector<Cell> Cells::list() const {
  std::vector<Cell> cells;
  for (int row = 0; row < kSide; ++row)
    for (int col = 0; col < kSide; ++col)
      if (has(row, col)) cells.push_back({row, col});
  return cells;
}

Cells Cells::operator|(const Cells& other) const {
  Cells result = *this;
  result.bits_ |= other.bits_;
  return result;
}

Cells Cells::operator&(const Cells& other) const {
  Cells result = *this;
  result.bits_ &= other.bits_;
  return result;
}

Cells Cells::operator-(const Cells& other) const {
  Cells result = *this;
  result.bits_ &= ~other.bits_;
  return result;
}

// The bitset has exactly one bit per board cell, so flipping cannot create members outside the
// grid.
Cells Cells::operator~() const {
  Cells result = *this;
  result.bits_.flip();
  return result;
}

}  // namespace levelgen

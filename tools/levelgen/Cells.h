#pragma once
// A set of cells of the 9 x 9 board, addressed as the game does: (row, col),
// row 0 at the bottom, col 0 at the left. Cells outside the grid are ignored
// on insertion and never members, so patterns may overhang the edges.
#include <bitset>
#include <initializer_list>
#include <string>
#include <vector>

namespace levelgen {

constexpr int kSide = 9;

struct Cell {
  int row = 0;
  int col = 0;
};

class Cells {
 public:
  Cells() = default;
  Cells(std::initializer_list<Cell> cells);

  bool has(int row, int col) const;
  Cells& add(int row, int col);
  int count() const { return int(bits_.count()); }
  bool empty() const { return bits_.none(); }
  // In index order: row 0 first, within a row column 0 first.
  std::vector<Cell> list() const;

  Cells operator|(const Cells& other) const;
  Cells operator&(const Cells& other) const;
  Cells operator-(const Cells& other) const;
  Cells operator~() const;  // the complement within the grid
  bool operator==(const Cells& other) const { return bits_ == other.bits_; }

 private:
  static bool inside(int row, int col) { return row >= 0 && row < kSide && col >= 0 && col < kSide; }
  std::bitset<kSide * kSide> bits_;
};

}  // namespace levelgen

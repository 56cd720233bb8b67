#pragma once
// Finding lines of three or more on a plain grid of piece types, as a
// chain pass does: the cells that lie in a line, the area of one type
// joined edge to edge, and the runs inside it with the cells a special
// would go to. The board model and the play screen both search with it;
// what a matched group then does is theirs.
#include <array>
#include <cstdint>
#include <utility>

#include "node/BoardGeometry.h"

// Each cell's type as a pass starts, in a frame of cells no type equals,
// and the cells that lie in a line of three or more.
struct ChainTypes {
  static constexpr int kStride = kBoardCols + 2;
  static constexpr int kNoPiece = -1;
  static int at(int row, int col) { return (row + 1) * kStride + col + 1; }

  std::array<int, (kBoardRows + 2) * kStride> types;
  std::array<uint16_t, kBoardRows> inLine{};  // bit col of a row's mask

  ChainTypes() { types.fill(kNoPiece); }
  void set(int row, int col, int type) { types[size_t(at(row, col))] = type; }
  int typeAt(int row, int col) const { return types[size_t(at(row, col))]; }
  // Marks the cells of every line, once all types are set.
  void findLines();
  bool lineThrough(int row, int col) const { return inLine[size_t(row)] >> col & 1u; }
};

// The cells of one type joined edge to edge: bit col of rows[row], and bit
// row of cols[col], stand for the cell (row, col).
struct ChainArea {
  std::array<uint16_t, kBoardRows> rows{};
  std::array<uint16_t, kBoardCols> cols{};
  unsigned usedRows = 0, usedCols = 0;  // bit row (col) set where rows[row] (cols[col]) is not empty
  bool has(int row, int col) const { return rows[size_t(row)] >> col & 1u; }
};

// The lines of three or more inside one area, as cell indexes. A run is a
// stretch of `cells`: a vertical one top first, a horizontal one rightmost
// first.
struct ChainGroup {
  static constexpr int kCells = kBoardRows * kBoardCols;
  struct Run {
    int begin, size;
    int line, low;  // column (or row) of the run, and its lowest row (or column)
    bool holds(int at) const { return at >= low && at < low + size; }
  };
  struct RunList {
    std::array<Run, kCells / 3> runs;  // runs of one direction share no cell
    int count = 0;
    const Run* begin() const { return runs.data(); }
    const Run* end() const { return runs.data() + count; }
  };
  // A cell lies in at most one run of each direction.
  std::array<int, 2 * kCells> cells;
  int cellCount = 0;
  RunList vertical, horizontal;
  bool primaryVertical = true;  // vertical runs lead; without any, the horizontal ones do
  int five = -1, four = -1;     // the front of the last run of five or more, of four
  bool fourPrimary = false;     // that four is a leading run
  int crossing = -1;            // the first cell where a vertical and a horizontal run meet
  int maxLen = 0;

  const RunList& primary() const { return primaryVertical ? vertical : horizontal; }
  int front(const Run& run) const { return cells[size_t(run.begin)]; }
  // Where merge pieces in these lines gather when none of them was swapped.
  int mergeCell() const {
    if (maxLen >= 5) return five;
    if (crossing >= 0) return crossing;
    if (maxLen == 4) return four;
    return front(primary().runs[size_t(primary().count - 1)]);
  }

  template <class F>
  void forEachCell(F visit) const {
    for (const RunList* runs : {&vertical, &horizontal})
      for (const Run& run : *runs)
        for (int k = 0; k < run.size; ++k) visit(cells[size_t(run.begin + k)]);
  }
};

// The area of the type at (row, col), which is on the board.
void findChainArea(const ChainTypes& types, int row, int col, ChainArea& area);
// The runs of an area and where its special would go.
void collectChainRuns(const ChainArea& area, ChainGroup& group);

// Whether the piece at (row, col) stands in a line of three or more of its
// type, as the swap test asks; typeAt(r, c) gives a cell's type, -1 off the
// board or for no piece. The caller knows whether the piece makes lines.
template <class TypeAt>
bool standsInLine(const TypeAt& typeAt, int row, int col) {
  const int type = typeAt(row, col);
  for (const auto& [dRow, dCol] : {std::pair(1, 0), std::pair(0, 1)}) {
    int length = 1;
    for (int sign : {-1, 1})
      for (int k = 1; typeAt(row + sign * k * dRow, col + sign * k * dCol) == type; ++k) ++length;
    if (length >= 3) return true;
  }
  return false;
}

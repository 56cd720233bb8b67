/*
 * Finds matches in three steps over bit masks. findLines marks the cells standing in a line,
 * findChainArea floods out from one cell over its neighbours of the same type, and
 * collectChainRuns cuts that area into straight runs and notes the cells where specials can go.
 * The types must be set before the first two steps, and the area and group should start empty,
 * because the functions only add to them.
 */
#include "board/ChainSearch.h"

#include <algorithm>

void ChainTypes::findLines() {
  // Every line of three or more is made of overlapping threes.
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      const int cell = at(row, col), type = types[size_t(cell)];
      // Empty cells and the frame share one value, so without this test three empty cells would
      // count as a line.
      if (type == kNoPiece) continue;
      if (col + 2 < kBoardCols && types[size_t(cell + 1)] == type && types[size_t(cell + 2)] == type)
        inLine[size_t(row)] |= uint16_t(7u << col);
      if (row + 2 < kBoardRows && types[size_t(cell + kStride)] == type && types[size_t(cell + 2 * kStride)] == type)
        for (int r = row; r < row + 3; ++r) inLine[size_t(r)] |= uint16_t(1u << col);
    }
  }
}

void findChainArea(const ChainTypes& types, int row, int col, ChainArea& area) {
  const int type = types.typeAt(row, col);
  // Cells are marked as they are pushed, so each enters once and the board's cell count is room
  // enough.
  std::array<int, ChainGroup::kCells> open;  // row * 16 + col
  int pending = 0;
  auto reach = [&](int r, int k) {
    // The frame's type matches no piece, so r and k are on the board past this test.
    if (types.typeAt(r, k) != type || area.has(r, k)) return;
    area.rows[size_t(r)] |= uint16_t(1u << k);
    area.cols[size_t(k)] |= uint16_t(1u << r);
    area.usedRows |= 1u << r;
    area.usedCols |= 1u << k;
    open[size_t(pending++)] = r << 4 | k;
  };
  reach(row, col);
  while (pending > 0) {
    const int r = open[size_t(pending - 1)] >> 4, k = open[size_t(pending - 1)] & 15;
    --pending;
    reach(r + 1, k);
    reach(r - 1, k);
    reach(r, k - 1);
    reach(r, k + 1);
  }
}

void collectChainRuns(const ChainArea& area, ChainGroup& group) {
  // The stretches of set bits of one line's mask, lowest first.
  auto scanLine = [&](ChainGroup::RunList& runs, int line, unsigned bits, auto cell) {
    while (bits) {
      // With bits 111011 the first pass finds low 0, size 2 and drops it; the next finds low 3,
      // size 3 and stores 5, 4, 3.
      const int low = __builtin_ctz(bits);
      const int size = __builtin_ctz(~(bits >> low));
      if (size >= 3) {
        runs.runs[size_t(runs.count++)] = ChainGroup::Run{group.cellCount, size, line, low};
        for (int k = low + size - 1; k >= low; --k) group.cells[size_t(group.cellCount++)] = cell(k);
      }
      bits &= ~(((1u << size) - 1u) << low);
    }
  };
  for (unsigned used = area.usedCols; used; used &= used - 1) {
    const int col = __builtin_ctz(used);
    scanLine(group.vertical, col, area.cols[size_t(col)], [&](int r) { return cellIndex(r, col); });
  }
  for (unsigned used = area.usedRows; used; used &= used - 1) {
    const int row = __builtin_ctz(used);
    scanLine(group.horizontal, row, area.rows[size_t(row)], [&](int k) { return cellIndex(row, k); });
  }
  group.primaryVertical = group.vertical.count > 0;
  static const ChainGroup::RunList none{};
  const ChainGroup::RunList& secondary = group.primaryVertical ? group.horizontal : none;
  // Later runs overwrite earlier ones, so the last five or four found stays.
  for (const ChainGroup::Run& run : group.primary()) {
    if (run.size >= 5) {
      group.five = group.front(run);
    } else if (run.size == 4) {
      group.four = group.front(run);
      group.fourPrimary = true;
    }
    for (const ChainGroup::Run& cross : secondary) {
      // Cells are stored from the high end: with low 2, size 3 and a crossing at 3, the offset is
      // 2 + 3 - 1 - 3 = 1.
      if (group.crossing < 0 && run.holds(cross.line) && cross.holds(run.line))
        group.crossing = group.cells[size_t(run.begin + run.low + run.size - 1 - cross.line)];
      if (cross.size >= 5) {
        group.five = group.front(cross);
      } else if (cross.size == 4) {
        group.four = group.front(cross);
        group.fourPrimary = false;
      }
    }
  }
  for (const ChainGroup::RunList* runs : {&group.vertical, &group.horizontal})
    for (const ChainGroup::Run& run : *runs) group.maxLen = std::max(group.maxLen, run.size);
}

// Finding lines of three or more and deciding what a matched group leaves
// behind: a line special for four, a bomb where lines cross, a colour
// candy for five. One call of checkAndRemoveChain is one removal pass.
#include <algorithm>
#include <cstdint>

#include "app/MusicDefine.h"
#include "layer/GamePlayLayer.h"

namespace {
constexpr int kCells = kBoardRows * kBoardCols;
// Runs of one direction share no cell and each has three or more.
constexpr int kMostRuns = kCells / 3;
}  // namespace

// Each cell's candy type in a frame of cells no type equals, and the cells
// that lie in a line of three or more. Marking changes the pieces' flags,
// never a cell's piece or type, so one snapshot serves a whole pass.
struct GamePlayLayer::TypeSnapshot {
  static constexpr int kStride = kBoardCols + 2;
  static constexpr int kNoPiece = -1;
  static int at(int row, int col) { return (row + 1) * kStride + col + 1; }

  std::array<int, (kBoardRows + 2) * kStride> types;
  std::array<uint16_t, kBoardRows> inLine{};  // bit col of a row's mask

  // Takes each cell's type and, in the same walk, clears the flags the last
  // pass left on the pieces: one visit of each piece, not two.
  explicit TypeSnapshot(const std::vector<Candy*>& grid) {
    types.fill(kNoPiece);
    if (grid.size() != size_t(kCells)) {  // no board yet
      for (Candy* candy : grid)
        if (candy) clearChainFlags(candy);
      return;
    }
    for (int row = 0; row < kBoardRows; ++row) {
      Candy* const* pieces = grid.data() + cellIndex(row, 0);
      int* out = types.data() + at(row, 0);
      for (int col = 0; col < kBoardCols; ++col) {
        if (!pieces[col]) continue;
        clearChainFlags(pieces[col]);
        out[col] = pieces[col]->getCandyType();
      }
    }
    // Every line of three or more is made of overlapping threes.
    for (int row = 0; row < kBoardRows; ++row) {
      for (int col = 0; col < kBoardCols; ++col) {
        const int cell = at(row, col), type = types[size_t(cell)];
        if (type == kNoPiece) continue;
        if (col + 2 < kBoardCols && types[size_t(cell + 1)] == type && types[size_t(cell + 2)] == type)
          inLine[size_t(row)] |= uint16_t(7u << col);
        if (row + 2 < kBoardRows && types[size_t(cell + kStride)] == type && types[size_t(cell + 2 * kStride)] == type)
          for (int r = row; r < row + 3; ++r) inLine[size_t(r)] |= uint16_t(1u << col);
      }
    }
  }
  bool lineThrough(int row, int col) const { return inLine[size_t(row)] >> col & 1u; }

 private:
  static void clearChainFlags(Candy* candy) {
    candy->setIgnoreCheck(false);
    candy->setIsHetiItem(false);
    candy->setIsNeedHeti(false);
    // What a removal leaves on a piece that stayed (under ice, or made the
    // special of a line) was that pass's: a line's mark on all its pieces,
    // and the blast a pair's wide blast replaced.
    if (!candy->getIsNeedRemove()) {
      candy->setRemoveMode(REMOVE_NONE);
      candy->setIgnoreComboAction(false);
      candy->setComboAction(COMBO_NONE);
    }
  }
};

// The cells of one type joined edge to edge: bit col of rows[row], and bit
// row of cols[col], stand for the cell (row, col).
struct GamePlayLayer::SameCandyArea {
  std::array<uint16_t, kBoardRows> rows{};
  std::array<uint16_t, kBoardCols> cols{};
  unsigned usedRows = 0, usedCols = 0;  // bit row (col) set where rows[row] (cols[col]) is not empty
  bool has(int row, int col) const { return rows[size_t(row)] >> col & 1u; }
};

// The lines of three or more inside one area. A run is a stretch of
// `pieces`: a vertical one top first, a horizontal one rightmost first.
struct GamePlayLayer::ChainGroup {
  struct Run {
    int begin, size;
    int line, low;  // column (or row) of the run, and its lowest row (or column)
    bool holds(int at) const { return at >= low && at < low + size; }
  };
  struct RunList {
    std::array<Run, kMostRuns> runs;
    int count = 0;
    const Run* begin() const { return runs.data(); }
    const Run* end() const { return runs.data() + count; }
  };
  // A cell lies in at most one run of each direction.
  std::array<Candy*, 2 * kCells> pieces;
  int pieceCount = 0;
  RunList vertical, horizontal;
  bool primaryVertical = true;  // vertical runs lead; without any, the horizontal ones do
  Candy* five = nullptr;
  Candy* four = nullptr;
  bool fourPrimary = false;
  Candy* crossing = nullptr;  // the first piece where a vertical and a horizontal run meet
  int maxLen = 0;
  bool jam = false;

  const RunList& primary() const { return primaryVertical ? vertical : horizontal; }
  Candy* front(const Run& run) const { return pieces[size_t(run.begin)]; }

  template <class F>
  void forEachPiece(F visit) const {
    for (const RunList* runs : {&vertical, &horizontal})
      for (const Run& run : *runs)
        for (int k = 0; k < run.size; ++k) visit(pieces[size_t(run.begin + k)]);
  }
};

namespace {

bool startsRun(const Candy* c) {
  if (c->getIsNeedRemove() || c->getIgnoreCheck() || c->getIsNeedHeti() || c->getIsHetiItem()) return false;
  return c->isCandy() || isBarfix(c->getCandyType());
}

// The run of c's type through c along (dRow, dCol): the low side nearest
// first, then c, then the high side. Only c's own flags matter.
void runThrough(const GamePlayLayer& layer, Candy* c, int dRow, int dCol, std::vector<Candy*>& out) {
  if (!startsRun(c)) {
    out.push_back(c);
    return;
  }
  auto side = [&](int sign) {
    for (int k = 1;; ++k) {
      Candy* next = layer.getCandyByRowCol(c->getRow() + sign * k * dRow, c->getCol() + sign * k * dCol);
      if (!next || next->getCandyType() != c->getCandyType()) return;
      out.push_back(next);
    }
  };
  side(-1);
  out.push_back(c);
  side(1);
}

}  // namespace

void GamePlayLayer::getColChain(Candy* c, std::vector<Candy*>& out) const { runThrough(*this, c, 0, 1, out); }

void GamePlayLayer::getRowChain(Candy* c, std::vector<Candy*>& out) const { runThrough(*this, c, 1, 0, out); }

void GamePlayLayer::findSameCandy(SameCandyArea& area, const TypeSnapshot& types, int row, int col) const {
  const int type = types.types[size_t(TypeSnapshot::at(row, col))];
  std::array<int, kCells> open;  // row * 16 + col
  int pending = 0;
  auto reach = [&](int r, int k) {
    // The frame's type matches no piece, so r and k are on the board past this test.
    if (types.types[size_t(TypeSnapshot::at(r, k))] != type || area.has(r, k)) return;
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

void GamePlayLayer::collectRuns(const SameCandyArea& area, ChainGroup& group) const {
  // An area is found only on a whole board's snapshot.
  Candy* const* cells = candyGrid.data();
  // The stretches of set bits of one line's mask, lowest first.
  auto scanLine = [&](ChainGroup::RunList& runs, int line, unsigned bits, auto cell) {
    while (bits) {
      const int low = __builtin_ctz(bits);
      const int size = __builtin_ctz(~(bits >> low));
      if (size >= 3) {
        runs.runs[size_t(runs.count++)] = ChainGroup::Run{group.pieceCount, size, line, low};
        for (int k = low + size - 1; k >= low; --k) group.pieces[size_t(group.pieceCount++)] = cell(k);
      }
      bits &= ~(((1u << size) - 1u) << low);
    }
  };
  for (unsigned used = area.usedCols; used; used &= used - 1) {
    const int col = __builtin_ctz(used);
    scanLine(group.vertical, col, area.cols[size_t(col)], [&](int r) { return cells[cellIndex(r, col)]; });
  }
  for (unsigned used = area.usedRows; used; used &= used - 1) {
    const int row = __builtin_ctz(used);
    scanLine(group.horizontal, row, area.rows[size_t(row)], [&](int k) { return cells[cellIndex(row, k)]; });
  }
  group.primaryVertical = group.vertical.count > 0;
  static const ChainGroup::RunList none{};
  const ChainGroup::RunList& secondary = group.primaryVertical ? group.horizontal : none;
  for (const ChainGroup::Run& run : group.primary()) {
    if (run.size >= 5) {
      group.five = group.front(run);
    } else if (run.size == 4) {
      group.four = group.front(run);
      group.fourPrimary = true;
    }
    for (const ChainGroup::Run& cross : secondary) {
      if (!group.crossing && run.holds(cross.line) && cross.holds(run.line))
        group.crossing = group.pieces[size_t(run.begin + run.low + run.size - 1 - cross.line)];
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
  if (!jamList.empty())
    group.forEachPiece([&](Candy* piece) { group.jam = group.jam || hasJam(piece->getRow(), piece->getCol()); });
}

Candy* GamePlayLayer::swappedPiece(Candy* piece) const {
  return piece == swapCandyA.get() || piece == swapCandyB.get() ? piece : nullptr;
}

bool GamePlayLayer::markCandyGroup(ChainGroup& group) {
  group.forEachPiece([](Candy* piece) { piece->setRemoveMode(REMOVE_CHAIN); });
  Candy* swapped = nullptr;
  group.forEachPiece([&](Candy* piece) {
    if (group.jam) addJam(piece->getRow(), piece->getCol());
    markRemove(piece, false);
    if (swappedPiece(piece)) swapped = piece;
  });

  ComboMode mode = COMBO_NONE;
  Candy* target = nullptr;
  if (group.maxLen >= 5) {
    mode = COMBO_COLOR;
    target = swapped ? swapped : group.five;
  } else if (group.crossing) {
    mode = COMBO_BOMB;
    target = swapped ? swapped : group.crossing;
  } else if (group.maxLen == 4) {
    if (swapped) {
      // A swapped four follows the swap; a cascade's four lies across its line.
      mode = isVerticalSwap_ ? COMBO_LIGHTNING_V : COMBO_LIGHTNING_H;
      target = swapped;
    } else {
      mode = group.fourPrimary && group.primaryVertical ? COMBO_LIGHTNING_H : COMBO_LIGHTNING_V;
      target = group.four;
    }
  }
  if (!target || target->getIgnoreCombo()) return false;
  target->setIgnoreCheck(true);
  target->setComboMode(mode);
  target->clearNeedRemove();
  return true;
}

void GamePlayLayer::markMergeGroup(ChainGroup& group) {
  Candy* target = nullptr;
  group.forEachPiece([&](Candy* piece) {
    if (swappedPiece(piece)) target = piece;
  });
  if (!target && group.maxLen >= 5) target = group.five;
  if (!target && group.crossing) target = group.crossing;
  if (!target && group.maxLen == 4) target = group.four;
  if (!target) {
    const ChainGroup::RunList& lead = group.primary();
    target = group.front(lead.runs[size_t(lead.count - 1)]);
  }

  const BoardPos cell(target->getRow(), target->getCol());
  target->setIsHetiItem(true);
  target->setHetiPoints(cell);
  mergeMarked_ = true;
  hitIce(target);
  group.forEachPiece([&](Candy* piece) {
    if (group.jam) addJam(piece->getRow(), piece->getCol());
    if (piece != target) markHeti(piece, cell, false);
  });
}

void GamePlayLayer::checkAndRemoveChain() {
  bool specialMade = false, lineFound = false;
  mergeMarked_ = false;
  const TypeSnapshot types(candyGrid);
  for (int index = 0; index < rowCount * colCount; ++index) {
    const int row = index / kBoardCols, col = index % kBoardCols;
    if (!types.lineThrough(row, col)) continue;
    Candy* c = candyAt(index);
    if (!c || !startsRun(c)) continue;
    SameCandyArea area;
    findSameCandy(area, types, row, col);
    ChainGroup group;
    collectRuns(area, group);
    lineFound = true;
    if (isBarfix(c->getCandyType()))
      markMergeGroup(group);
    else if (markCandyGroup(group))
      specialMade = true;
  }
  if (specialMade) MusicDefine::playEffect("music/candy1.mp3");
  const bool removed = removeCandy();
  // Only this pass's marking sets merge flags, after the snapshot cleared them.
  const bool merged = mergeMarked_ && removeHeti();
  // The move goes on after a line that only broke the ice over its pieces
  // (the next pass finds it again) and after a cake that reached its box
  // (it frees its cell with no removal).
  if (removed || merged || lineFound || needFill_)
    canTouch_ = false;  // no swap until what this pass started has ended
  else
    endOfMove();
}

// The chain pass on the screen's candies: the lines of three or more, found
// by the search the board model shares, and what a matched group leaves
// behind: a line special for four, a bomb where lines cross, a colour candy
// for five. One call of checkAndRemoveChain is one removal pass.
#include "app/MusicDefine.h"
#include "board/ChainSearch.h"
#include "layer/GamePlayLayer.h"

namespace {

constexpr int kCells = kBoardRows * kBoardCols;

// What a removal leaves on a piece that stayed (under ice, or made the
// special of a line) was that pass's: a line's mark on all its pieces, and
// the blast a pair's wide blast replaced. So are the merge flags.
void clearChainFlags(Candy* candy) {
  candy->setIgnoreCheck(false);
  candy->setIsHetiItem(false);
  candy->setIsNeedHeti(false);
  if (!candy->getIsNeedRemove()) {
    candy->setRemoveMode(REMOVE_NONE);
    candy->setIgnoreComboAction(false);
    candy->setComboAction(COMBO_NONE);
  }
}

// Each cell's candy type; in the same walk the flags the last pass left on
// the pieces are cleared: one visit of each piece, not two. Marking changes
// the pieces' flags, never a cell's piece or type, so one snapshot serves a
// whole pass.
ChainTypes snapshotTypes(const std::vector<Candy*>& grid) {
  ChainTypes types;
  if (grid.size() != size_t(kCells)) {  // no board yet
    for (Candy* candy : grid)
      if (candy) clearChainFlags(candy);
    return types;
  }
  for (int row = 0; row < kBoardRows; ++row) {
    Candy* const* pieces = grid.data() + cellIndex(row, 0);
    int* out = types.types.data() + ChainTypes::at(row, 0);
    for (int col = 0; col < kBoardCols; ++col) {
      if (!pieces[col]) continue;
      clearChainFlags(pieces[col]);
      out[col] = pieces[col]->getCandyType();
    }
  }
  types.findLines();
  return types;
}

}  // namespace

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

bool GamePlayLayer::standsInLine(const Candy* c) const {
  auto typeAt = [this](int row, int col) {
    const Candy* piece = getCandyByRowCol(row, col);
    return piece ? int(piece->getCandyType()) : -1;
  };
  return c && startsRun(c) && ::standsInLine(typeAt, c->getRow(), c->getCol());
}

bool GamePlayLayer::groupHasJam(const ChainGroup& group) const {
  bool jam = false;
  if (!jamList.empty())
    group.forEachCell([&](int index) { jam = jam || hasJam(index / kBoardCols, index % kBoardCols); });
  return jam;
}

Candy* GamePlayLayer::swappedPiece(Candy* piece) const {
  return piece == swapCandyA.get() || piece == swapCandyB.get() ? piece : nullptr;
}

bool GamePlayLayer::markCandyGroup(const ChainGroup& group, bool jam) {
  Candy* const* grid = candyGrid.data();  // a group is found only on a whole board
  group.forEachCell([&](int index) { grid[index]->setRemoveMode(REMOVE_CHAIN); });
  Candy* swapped = nullptr;
  group.forEachCell([&](int index) {
    Candy* piece = grid[index];
    if (jam) addJam(piece->getRow(), piece->getCol());
    markRemove(piece, false);
    if (swappedPiece(piece)) swapped = piece;
  });

  ComboMode mode = COMBO_NONE;
  Candy* target = nullptr;
  if (group.maxLen >= 5) {
    mode = COMBO_COLOR;
    target = swapped ? swapped : grid[group.five];
  } else if (group.crossing >= 0) {
    mode = COMBO_BOMB;
    target = swapped ? swapped : grid[group.crossing];
  } else if (group.maxLen == 4) {
    if (swapped) {
      // A swapped four follows the swap; a cascade's four lies across its line.
      mode = isVerticalSwap_ ? COMBO_LIGHTNING_V : COMBO_LIGHTNING_H;
      target = swapped;
    } else {
      mode = group.fourPrimary && group.primaryVertical ? COMBO_LIGHTNING_H : COMBO_LIGHTNING_V;
      target = grid[group.four];
    }
  }
  if (!target || target->getIgnoreCombo()) return false;
  target->setIgnoreCheck(true);
  target->setComboMode(mode);
  target->clearNeedRemove();
  return true;
}

void GamePlayLayer::markMergeGroup(const ChainGroup& group, bool jam) {
  Candy* const* grid = candyGrid.data();
  Candy* target = nullptr;
  group.forEachCell([&](int index) {
    if (swappedPiece(grid[index])) target = grid[index];
  });
  if (!target && group.maxLen >= 5) target = grid[group.five];
  if (!target && group.crossing >= 0) target = grid[group.crossing];
  if (!target && group.maxLen == 4) target = grid[group.four];
  if (!target) {
    const ChainGroup::RunList& lead = group.primary();
    target = grid[group.front(lead.runs[size_t(lead.count - 1)])];
  }

  const BoardPos cell(target->getRow(), target->getCol());
  target->setIsHetiItem(true);
  target->setHetiPoints(cell);
  mergeMarked_ = true;
  hitIce(target);
  group.forEachCell([&](int index) {
    Candy* piece = grid[index];
    if (jam) addJam(piece->getRow(), piece->getCol());
    if (piece != target) markHeti(piece, cell, false);
  });
}

void GamePlayLayer::checkAndRemoveChain() {
  bool specialMade = false, lineFound = false;
  mergeMarked_ = false;
  const ChainTypes types = snapshotTypes(candyGrid);
  for (int index = 0; index < rowCount * colCount; ++index) {
    const int row = index / kBoardCols, col = index % kBoardCols;
    if (!types.lineThrough(row, col)) continue;
    Candy* c = candyAt(index);
    if (!c || !startsRun(c)) continue;
    ChainArea area;
    findChainArea(types, row, col, area);
    ChainGroup group;
    collectChainRuns(area, group);
    lineFound = true;
    if (isBarfix(c->getCandyType()))
      markMergeGroup(group, groupHasJam(group));
    else if (markCandyGroup(group, groupHasJam(group)))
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

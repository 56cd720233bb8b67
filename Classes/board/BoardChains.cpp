// A chain pass: lines of three or more, the special each matched group
// leaves (a line special for four, a bomb where lines cross, a colour candy
// for five), then the removal pass.
#include "board/Board.h"
#include "board/ChainSearch.h"

namespace {
bool startsRun(const Piece& p) {
  if (p.needRemove || p.ignoreCheck || p.isMerging()) return false;
  return p.isCandy() || isBarfix(p.type);
}
}  // namespace

bool Board::markGroup(const ChainGroup& group) {
  spreadJamOver(group.cells.data(), group.cellCount);
  group.forEachCell([&](int index) { cells[size_t(index)].removeMode = REMOVE_CHAIN; });
  int swapped = -1;
  group.forEachCell([&](int index) {
    markRemove(index, false);
    if (isSwapped(cells[size_t(index)])) swapped = index;
  });
  ComboMode mode = COMBO_NONE;
  int target = -1;
  if (group.maxLen >= 5) {
    mode = COMBO_COLOR;
    target = swapped >= 0 ? swapped : group.five;
  } else if (group.crossing >= 0) {
    mode = COMBO_BOMB;
    target = swapped >= 0 ? swapped : group.crossing;
  } else if (group.maxLen == 4) {
    if (swapped >= 0) {
      // A swapped four follows the swap; a cascade's four lies across its line.
      mode = verticalSwap ? COMBO_LIGHTNING_V : COMBO_LIGHTNING_H;
      target = swapped;
    } else {
      mode = group.fourPrimary && group.primaryVertical ? COMBO_LIGHTNING_H : COMBO_LIGHTNING_V;
      target = group.four;
    }
  }
  if (target < 0 || cells[size_t(target)].ignoreCombo) return false;  // a waiting bomb stays as it is
  Piece& made = cells[size_t(target)];
  made.ignoreCheck = true;
  made.combo = mode;
  made.needRemove = false;
  made.removeMode = REMOVE_NONE;
  BoardEvent event{BoardEvent::SpecialMade};
  event.cell = cellPos(target);
  event.mode = mode;
  note(event);
  return true;
}

bool Board::chainPass() {
  // Marking changes flags, never a type: one snapshot serves the pass.
  ChainTypes types;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      Piece& piece = cells[size_t(cellIndex(row, col))];
      if (!piece.present()) continue;
      piece.ignoreCheck = false;
      // A piece that stayed (under ice, or made its line's special) keeps
      // no mark of that pass: it decides what a blast's removal breaks.
      if (!piece.needRemove) piece.removeMode = REMOVE_NONE;
      types.set(row, col, piece.type);
    }
  }
  types.findLines();
  bool lineFound = false;
  for (int index = 0; index < kCells; ++index) {
    const int row = index / kBoardCols, col = index % kBoardCols;
    if (!types.lineThrough(row, col)) continue;
    const Piece& piece = cells[size_t(index)];
    if (!piece.present() || !startsRun(piece)) continue;
    ChainArea area;
    findChainArea(types, row, col, area);
    ChainGroup group;
    collectChainRuns(area, group);
    lineFound = true;
    if (isBarfix(piece.type))
      markMergeGroup(group.cells.data(), group.cellCount, group.mergeCell());
    else
      markGroup(group);
  }
  if (removalPass()) fillPending = true;
  const bool merged = mergePass();
  return lineFound || merged || fillPending;
}

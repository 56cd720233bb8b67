// Merge pieces do not leave when lined up: the line slides into one of its
// cells and that piece grows a stage. A last-stage piece made by a merge
// goes to its goal when the level has one.
#include "board/Board.h"
#include "node/PieceGoals.h"

void Board::markMergeGroup(const int* groupCells, int count, int gatherCell) {
  spreadJamOver(groupCells, count);
  // The lines gather on the swapped piece, else where the lines' shape says.
  int target = gatherCell;
  for (int k = 0; k < count; ++k)
    if (isSwapped(cells[size_t(groupCells[k])])) target = groupCells[k];
  Piece& grows = cells[size_t(target)];
  grows.mergeTarget = true;
  mergesMarked = true;
  hitIce(grows);
  for (int k = 0; k < count; ++k)
    if (groupCells[k] != target) markMergeInto(groupCells[k], target);
}

void Board::markMergeInto(int index, int target) {
  Piece& p = cells[size_t(index)];
  if (p.mergeInto >= 0 || p.ignoreCheck) return;
  // Ice over a merge piece takes the hit but does not hold it.
  if (p.iceLocked) hitIce(p);
  p.mergeInto = int8_t(target);
}

bool Board::mergePass() {
  if (!mergesMarked) return false;
  mergesMarked = false;
  bool merged = false;
  for (int index = 0; index < kCells; ++index) {
    Piece& p = cells[size_t(index)];
    if (!p.present() || !p.isMerging()) continue;
    merged = true;
    const BoardPos cell = cellPos(index);
    if (p.mergeInto >= 0) {
      BoardEvent event{BoardEvent::MergeSlid};
      event.from = cell;
      event.cell = cellPos(p.mergeInto);
      note(event);
      p = Piece();
      continue;
    }
    p.mergeTarget = false;
    p.type = barfixAfterMerge(p.type);
    BoardEvent event{BoardEvent::Merged};
    event.cell = cell;
    event.type = p.type;
    note(event);
    const GoalType goal = goalOfCandyType(p.type);
    if (goal == GOAL_BARFIX && targetSlot(goal)) {
      accomplish(goal, 1);
      p = Piece();  // it flies to its goal
    }
  }
  if (merged) fillPending = true;
  return merged;
}

// The five props: the hammer takes one piece, the row and column props
// sweep a line, the bomb blasts the 3 x 3 around a cell and the colour
// prop takes every candy of one kind. None takes a move; each plays on to
// the end of the move like a swap would.
#include "board/Board.h"

bool Board::propTakes(ToolType prop, const Piece& piece) const {
  if (prop < TOOL_HAMMER || prop > TOOL_COLOR || !piece.present()) return false;
  // Only the hammer strikes through ice, and only it breaks a merge piece's.
  if (piece.isCandy()) return !piece.iceLocked || prop == TOOL_HAMMER;
  return prop == TOOL_HAMMER && isBarfix(piece.type) && piece.iceLocked;
}

void Board::hitMergeIce(int index) {
  Piece& p = cells[size_t(index)];
  if (p.mergeInto >= 0 || p.ignoreCheck) return;
  if (p.iceLocked) hitIce(p);
}

bool Board::useProp(ToolType prop, const BoardPos& cell) {
  // The touch that aims a prop, used or dropped, takes the place of the
  // last swap's pieces: a four its cascades make leaves its special there.
  swappedB = 0;
  swappedA = 0;
  if (!isInsideBoard(cell.first, cell.second)) return false;
  const int target = cellIndex(cell.first, cell.second);
  swappedA = cells[size_t(target)].id;
  if (!propTakes(prop, cells[size_t(target)])) return false;
  BoardEvent used{BoardEvent::PropUsed};
  used.cell = cell;
  used.amount = prop;
  note(used);
  switch (prop) {
    case TOOL_HAMMER:
      if (isBarfix(cells[size_t(target)].type))
        hitMergeIce(target);
      else
        markRemove(target, true);
      break;
    case TOOL_ROW:
    case TOOL_COLUMN:
      // What the sweep took leaves its cells empty: the board refills
      // before it looks for lines, one cascade on.
      sweepLine(prop == TOOL_ROW, cell);
      if (fillPending) fall();
      break;
    case TOOL_BOMB:
      // Whatever it was, it now blasts as a bomb.
      cells[size_t(target)].combo = COMBO_BOMB;
      markRemove(target, true);
      break;
    case TOOL_COLOR: {
      const CandyType kind = cells[size_t(target)].type;
      std::array<int, kCells> same;
      int count = 0;
      for (int index = 0; index < kCells; ++index)
        if (cells[size_t(index)].present() && cells[size_t(index)].type == kind) same[size_t(count++)] = index;
      for (int k = 0; k < count; ++k) markRemove(same[size_t(k)], false);
      break;
    }
    default: break;
  }
  playOut();
  return true;
}

void Board::sweepLine(bool row, const BoardPos& cell) {
  auto lineCell = [&](int i) { return row ? cellIndex(cell.first, i) : cellIndex(i, cell.second); };
  auto sweeps = [](const Piece& p) { return p.present() && p.isCandy() && !p.needRemove && !p.ignoreCheck; };
  auto icedMerge = [](const Piece& p) { return isBarfix(p.type) && p.iceLocked && !p.ignoreCheck; };
  const int length = row ? kBoardCols : kBoardRows;
  // The effect's head passes the line left to right (a row) or bottom to
  // top (a column); each piece it passes is hit in a removal pass of its own.
  for (int i = 0; i < length; ++i) {
    const int index = lineCell(i);
    if (sweeps(cells[size_t(index)]))
      markRemove(index, true);
    else if (icedMerge(cells[size_t(index)]))
      hitMergeIce(index);
    else
      continue;
    if (removalPass()) fillPending = true;
  }
  // At the effect's end, what the head left hits its neighbours like a match.
  for (int i = 0; i < length; ++i)
    if (sweeps(cells[size_t(lineCell(i))])) markRemove(lineCell(i), false);
}

// The five props: the hammer takes one piece, the row and column props
// sweep a line, the bomb blasts the 3 x 3 around a cell and the colour
// prop takes every candy of one kind. None takes a move; each plays on to
// the end of the move like a swap would.
#include <algorithm>

#include "board/Board.h"

namespace {
// What a prop strikes by its layers, not as a candy.
bool takesLayerHits(const Piece& piece) {
  return (isBarfix(piece.type) && piece.iceLocked) || piece.brickHold || isDessert(piece.type);
}
}  // namespace

bool Board::propTakes(ToolType prop, const Piece& piece) const {
  if (prop < TOOL_HAMMER || prop > TOOL_COLOR || !piece.present()) return false;
  // Only the hammer strikes through ice, a brick or a dessert, and only it
  // breaks a merge piece's ice.
  if (piece.isCandy()) return !piece.iceLocked || prop == TOOL_HAMMER;
  return prop == TOOL_HAMMER && takesLayerHits(piece);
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
      if (isBarfix(cells[size_t(target)].type)) {
        hitMergeIce(target);
      } else if (cells[size_t(target)].isCandy()) {
        markRemove(target, true);
      } else {
        // A brick or a dessert takes its layer at once; a broken one leaves
        // its cell to the fill.
        markRemove(target, true);
        removalPass();
        if (!cells[size_t(target)].present()) fillPending = true;
      }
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
  std::array<int, std::max(kBoardRows, kBoardCols)> line;
  const int length = row ? kBoardCols : kBoardRows;
  for (int i = 0; i < length; ++i) line[size_t(i)] = row ? cellIndex(cell.first, i) : cellIndex(i, cell.second);
  // Jam stays on the line once found: the candies the head took leave
  // slowly and stand on the jam they were given until the head is through.
  bool lineJam = false;
  auto hit = [&](int index, bool behindHead) {
    Piece& p = cells[size_t(index)];
    if (!p.present() || p.ignoreCheck) return;
    const bool candy = p.isCandy() && !p.needRemove;
    if (!candy && !takesLayerHits(p)) return;
    if (candy) {
      if (lineJam) addJam(index);
      markRemove(index, behindHead);
    } else if (isBarfix(p.type)) {
      hitMergeIce(index);
    } else {
      markRemove(index, false);
    }
    if (removalPass()) fillPending = true;
    if (candy) return;
    // One layer a sweep: the rest of the line leaves it be.
    if (p.present())
      p.ignoreCheck = true;
    else
      fillPending = true;
  };
  // The effect's head passes the line left to right (a row) or bottom to
  // top (a column); each piece it passes is hit in a removal pass of its
  // own, and each bar across the line once.
  for (int i = 0; i < length; ++i) {
    const int index = line[size_t(i)];
    lineJam = lineJam || anyJam(line.data(), length);
    hit(index, true);
    hitBarsAcross(index, row);
  }
  // At the effect's end, what the head left hits its neighbours like a match.
  for (int i = 0; i < length; ++i) hit(line[size_t(i)], false);
}

// The swap: the bar test, which pieces may move, the undo of a swap that
// makes no line, and the special pairs' swap, which always stands.
#include "board/Board.h"
#include "board/ChainSearch.h"
#include "node/SlideRules.h"

// A bar on either of the two cells can block the way, so both are read. A neighbour off the board
// counts as having no bars.
bool Board::isSlide(int row, int col, SlideDirection direction) const {
  const SlideStep step = slideStep(direction);
  auto bar = [&](int r, int c) { return isInsideBoard(r, c) ? int(bars[size_t(cellIndex(r, c))]) : 0; };
  return !isSlideBlocked(direction, bar(row, col), bar(row + step.row, col + step.col));
}

void Board::exchange(const BoardPos& a, const BoardPos& b) { std::swap(at(a.first, a.second), at(b.first, b.second)); }

Board::Swap Board::swap(const BoardPos& from, const BoardPos& to) {
  if (!isInsideBoard(from.first, from.second) || !isInsideBoard(to.first, to.second)) return Swap::Refused;
  const int dRow = to.first - from.first, dCol = to.second - from.second;
  // Exactly one step along one axis passes: a diagonal gives 1 + 1 = 2 and the same cell gives 0.
  if (std::abs(dRow) + std::abs(dCol) != 1) return Swap::Refused;
  const Piece &a = at(from.first, from.second), &b = at(to.first, to.second);
  if (!a.present() || !b.present() || !a.canMove() || a.iceLocked || !b.canMove() || b.iceLocked) return Swap::Refused;
  // Rows count upward: from (2, 3) to (3, 3) dRow is 1, which is SLIDE_UP.
  const SlideDirection direction = dRow > 0 ? SLIDE_UP : dRow < 0 ? SLIDE_DOWN : dCol < 0 ? SLIDE_LEFT : SLIDE_RIGHT;
  if (!isSlide(from.first, from.second, direction)) return Swap::Refused;

  // a and b refer to cells, not pieces, so after the exchange each names the other piece; the code
  // below reads through at() again.
  const bool pair = (a.isSpecial() && b.isSpecial()) || (a.type == CANDY_COLOR && b.isCandy()) ||
                    (b.type == CANDY_COLOR && a.isCandy());
  verticalSwap = dCol == 0;
  exchange(from, to);
  if (pair) {
    // Such a swap stands without a line; the moved piece leads the pair.
    swappedA = at(to.first, to.second).id;
    swappedB = at(from.first, from.second).id;
    --movesLeft_;
    markPair(cellIndex(to.first, to.second), cellIndex(from.first, from.second));
    return Swap::SpecialPair;
  }
  auto typeAt = [&](int r, int c) { return isInsideBoard(r, c) && at(r, c).present() ? int(at(r, c).type) : -1; };
  bool anyRun = false;
  // Either piece may complete the line, so both cells are tested. Both are known to hold a piece,
  // which standsInLine needs: a type of -1 would go on matching beyond the edge.
  for (const BoardPos& cell : {to, from}) {
    const Piece& piece = at(cell.first, cell.second);
    anyRun = anyRun || ((piece.isCandy() || isBarfix(piece.type)) && standsInLine(typeAt, cell.first, cell.second));
  }
  if (!anyRun) {
    // The same exchange restores both cells, and returning here leaves the move count and the
    // swapped ids untouched.
    exchange(from, to);
    return Swap::Undone;
  }
  swappedA = at(to.first, to.second).id;
  swappedB = at(from.first, from.second).id;
  --movesLeft_;
  return Swap::Made;
}

// Bars: a bar on a cell's edge keeps swaps and falls from crossing it. It
// is hit when the candies on both of its sides are cleared in one pass, or
// when a line blast crosses it; the first hit cracks it, the second breaks it.
#include "board/Board.h"

void Board::hitBar(int index) {
  BoardEvent event{BoardEvent::BarHit};
  event.cell = cellPos(index);
  note(event);
  if (!crackedBars[size_t(index)]) {
    crackedBars.set(size_t(index));
    return;
  }
  crackedBars.reset(size_t(index));
  bars[size_t(index)] = 0;
  accomplish(GOAL_ZHUZI, 1);
}

void Board::removeBarsBetween(int index) {
  if (!anyBars) return;
  const int row = index / kBoardCols, col = index % kBoardCols;
  // Cells go in index order: the neighbours to the right and above have not
  // been reached yet, so their removal flag still tells.
  auto cleared = [&](int r, int k) { return isInsideBoard(r, k) && at(r, k).present() && at(r, k).removeItem; };
  if (cleared(row, col + 1)) {
    if (bars[size_t(index)] == MAP_ZHUZI_RIGHT) hitBar(index);
    if (bars[size_t(index + 1)] == MAP_ZHUZI_LEFT) hitBar(index + 1);
  }
  if (cleared(row + 1, col)) {
    if (bars[size_t(index)] == MAP_ZHUZI_TOP) hitBar(index);
    if (bars[size_t(index + kBoardCols)] == MAP_ZHUZI_BOTTOM) hitBar(index + kBoardCols);
  }
}

void Board::hitBarsAcross(int index, bool horizontal) {
  if (!anyBars) return;
  const int bar = bars[size_t(index)];
  if (horizontal ? bar == MAP_ZHUZI_LEFT || bar == MAP_ZHUZI_RIGHT : bar == MAP_ZHUZI_TOP || bar == MAP_ZHUZI_BOTTOM)
    hitBar(index);
}

// What a swap does when it lands on two specials or on a colour candy:
// the pair decides the blast, and a colour candy with a special starts
// turning every candy of the special's colour into one like it.
#include <algorithm>
#include <cstdlib>

#include "board/Board.h"

void Board::markPair(int a, int b) {
  Piece &pa = cells[size_t(a)], &pb = cells[size_t(b)];
  if (pa.combo != COMBO_NONE && pb.combo != COMBO_NONE) {
    markSpecialsPair(a, b);
    return;
  }
  const bool colourA = pa.type == CANDY_COLOR, colourB = pb.type == CANDY_COLOR;
  if ((colourA && pb.combo != COMBO_NONE) || (colourB && pa.combo != COMBO_NONE)) {
    const int colour = colourA ? a : b, special = colourA ? b : a;
    startConversion(special);
    // It goes at once, without a sweep of its own: the converted specials are the sweep.
    cells[size_t(colour)].markNeedRemove(REMOVE_DIRECT);
    cells[size_t(colour)].colorType = cells[size_t(special)].type;
    return;
  }
  if (colourA && colourB) {
    markWholeBoard();
    return;
  }
  if (colourA || colourB) {
    const int colour = colourA ? a : b;
    cells[size_t(colour)].colorType = cells[size_t(colourA ? b : a)].type;
    markRemove(colour, true);
  }
}

void Board::markSpecialsPair(int a, int b) {
  Piece &pa = cells[size_t(a)], &pb = cells[size_t(b)];
  const int rowA = a / kBoardCols, colA = a % kBoardCols, rowB = b / kBoardCols, colB = b % kBoardCols;
  if (isLightning(pa.combo) && isLightning(pb.combo)) {
    accomplish(GOAL_COMBO_LIGHTNING, 1);
    // One clears a row and the other a column: the moved one takes the row
    // when they were stacked, the column when side by side.
    if (std::abs(rowA - rowB) == 1) {
      pa.combo = COMBO_LIGHTNING_H;
      pb.combo = COMBO_LIGHTNING_V;
    } else if (std::abs(colA - colB) == 1) {
      pb.combo = COMBO_LIGHTNING_H;
      pa.combo = COMBO_LIGHTNING_V;
    }
    markRemove(a, true);
    markRemove(b, true);
    return;
  }
  const bool lineAndBomb =
      (isLightning(pa.combo) && pb.combo == COMBO_BOMB) || (isLightning(pb.combo) && pa.combo == COMBO_BOMB);
  if (lineAndBomb) {
    accomplish(GOAL_COMBO_LIGHTNING_BOMB, 1);
    // Both go without their own blasts: the three lines replace them.
    pa.markNeedRemove(REMOVE_DIRECT);
    pb.markNeedRemove(REMOVE_DIRECT);
    markThreeLines(rowA, colA, isLightning(pa.combo) ? a : b);
    return;
  }
  if (pa.combo == COMBO_BOMB && pb.combo == COMBO_BOMB) {
    pb.ignoreCombo = true;  // it goes off once the board has settled
    markRemove(a, true);
  }
}

void Board::markThreeLines(int row, int col, int lineSpecial) {
  const Piece& line = cells[size_t(lineSpecial)];
  const bool rows = line.combo == COMBO_LIGHTNING_H;
  const CandyType colour = line.type;
  BoardEvent event{BoardEvent::WideBlast};
  event.cell = BoardPos(row, col);
  event.mode = line.combo;
  event.type = colour;
  note(event);
  const int centre = rows ? row : col, lines = rows ? kBoardRows : kBoardCols;
  const int length = rows ? kBoardCols : kBoardRows;
  std::array<int, 3 * std::max(kBoardRows, kBoardCols)> area;
  int count = 0;
  for (int across = centre - 1; across <= centre + 1; ++across) {
    if (across < 0 || across >= lines) continue;
    for (int k = 0; k < length; ++k) area[size_t(count++)] = rows ? cellIndex(across, k) : cellIndex(k, across);
  }
  const bool areaJam = anyJam(area.data(), count);
  for (int k = 0; k < count; ++k) {
    const int index = area[size_t(k)];
    Piece& p = cells[size_t(index)];
    if (p.present() && p.isCandy()) {
      if (p.type == CANDY_COLOR) p.colorType = colour;
      if (areaJam) addJam(index);
      markRemove(index, true);
    } else if (p.present() && isBarfix(p.type) && p.iceLocked) {
      hitMergeIce(index);
    } else if (p.present() && (isDessert(p.type) || p.brickHold)) {
      markRemove(index, true);
    }
    hitBarsAcross(index, rows);
  }
}

void Board::markWholeBoard() {
  // Every candy, also the colour candies, which fire on the first colour;
  // one candy on jam spreads it under them all.
  bool jamFound = false;
  for (int index = 0; index < kCells && !jamFound && jam.any(); ++index)
    jamFound = cells[size_t(index)].present() && cells[size_t(index)].isCandy() && jam[size_t(index)];
  for (int index = 0; index < kCells; ++index) {
    Piece& p = cells[size_t(index)];
    if (!p.present() || !p.isCandy()) continue;
    if (p.type == CANDY_COLOR) p.colorType = CANDY_1;
    if (jamFound) addJam(index);
    markRemove(index, false);
  }
}

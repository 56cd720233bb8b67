#pragma once
// The hint search: the swaps that make a line (or a colour candy's swap),
// in the order the hint takes them. The board model and the play screen
// run it on their own cells through a view:
//   int type(r, c)             the piece's type, -1 off the board or for none
//   bool canMove(r, c)         it may be swapped
//   bool iceLocked(r, c)
//   bool isSlide(r, c, dir)    no bar keeps it from leaving that way
// `found(from, to, shown)` takes each swap: the finger drags `from` onto
// `to`, and `shown` are the cells its hint wobbles.
#include <initializer_list>

#include "board/HintShapes.h"
#include "node/BoardGeometry.h"

template <class Cells, class Found>
void searchHints(const Cells& cells, bool firstOnly, Found found) {
  // Plain and colour candies and the merge pieces make lines.
  auto makesLines = [](int type) { return isCandy(type) || isBarfix(type); };
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      const int type = cells.type(row, col);
      if (type < 0 || !makesLines(type)) continue;
      for (const TipShape& shape : tipShapes()) {
        const int otherRow = row + shape.otherRow, otherCol = col + shape.otherCol;
        if (cells.type(otherRow, otherCol) != type) continue;
        for (const TipPattern& p : shape.patterns) {
          const BoardPos mover(row + p.moverRow, col + p.moverCol);
          const BoardPos partner(row + p.partnerRow, col + p.partnerCol);
          if (cells.type(mover.first, mover.second) != type || cells.type(partner.first, partner.second) < 0 ||
              !cells.canMove(partner.first, partner.second) || cells.iceLocked(mover.first, mover.second) ||
              cells.iceLocked(partner.first, partner.second) ||
              !cells.isSlide(partner.first, partner.second, p.partnerLeaves))
            continue;
          found(partner, mover, {mover, BoardPos(row, col), BoardPos(otherRow, otherCol)});
          if (firstOnly) return;
        }
      }
    }
  }
  // A colour candy goes with any candy it can reach.
  struct Reach {
    int row, col;
    SlideDirection direction;
  };
  static const Reach reaches[] = {{-1, 0, SLIDE_DOWN}, {0, -1, SLIDE_LEFT}, {1, 0, SLIDE_UP}, {0, 1, SLIDE_RIGHT}};
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      if (cells.type(row, col) != CANDY_COLOR || cells.iceLocked(row, col)) continue;
      for (const Reach& r : reaches) {
        const BoardPos other(row + r.row, col + r.col);
        const int otherType = cells.type(other.first, other.second);
        if (otherType < 0 || !isCandy(otherType) || cells.iceLocked(other.first, other.second) ||
            !cells.isSlide(row, col, r.direction))
          continue;
        found(BoardPos(row, col), other, {BoardPos(row, col), other});
        if (firstOnly) return;
      }
    }
  }
}

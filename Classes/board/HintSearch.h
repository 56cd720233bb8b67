#pragma once
// The hint search: the swaps that make a line (or a colour candy's swap),
// in the order the hint takes them. The board model and the play screen
// run it on their own pieces through a view of their cells:
//   const P* piece(r, c)       the cell's piece, null off the board or for none
//   int type(const P&)
//   bool canMove(const P&)     it may be swapped
//   bool iceLocked(const P&)
//   bool isSlide(r, c, dir)    no bar keeps the piece from leaving that way
// `found(from, to, shown)` takes each swap: the finger drags `from` onto
// `to`, and `shown` are the cells its hint wobbles.
#include <initializer_list>

#include "board/HintShapes.h"
#include "node/BoardGeometry.h"

template <class Cells, class Found>
void searchHints(const Cells& cells, bool firstOnly, Found found) {
  // Plain and colour candies and the merge pieces make lines.
  auto makesLines = [](int type) { return isCandy(type) || isBarfix(type); };
  const std::vector<TipShape>& shapes = tipShapes();
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      const auto* first = cells.piece(row, col);
      if (!first || !makesLines(cells.type(*first))) continue;
      const int type = cells.type(*first);
      for (const TipShape& shape : shapes) {
        const BoardPos other(row + shape.otherRow, col + shape.otherCol);
        const auto* second = cells.piece(other.first, other.second);
        if (!second || cells.type(*second) != type) continue;
        for (const TipPattern& p : shape.patterns) {
          const BoardPos moverCell(row + p.moverRow, col + p.moverCol);
          const BoardPos partnerCell(row + p.partnerRow, col + p.partnerCol);
          const auto* mover = cells.piece(moverCell.first, moverCell.second);
          const auto* partner = cells.piece(partnerCell.first, partnerCell.second);
          if (!mover || !partner || cells.type(*mover) != type || !cells.canMove(*partner) || cells.iceLocked(*mover) ||
              cells.iceLocked(*partner) || !cells.isSlide(partnerCell.first, partnerCell.second, p.partnerLeaves))
            continue;
          found(partnerCell, moverCell, {moverCell, BoardPos(row, col), other});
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
      const auto* colour = cells.piece(row, col);
      if (!colour || cells.type(*colour) != CANDY_COLOR || cells.iceLocked(*colour)) continue;
      for (const Reach& r : reaches) {
        const BoardPos otherCell(row + r.row, col + r.col);
        const auto* other = cells.piece(otherCell.first, otherCell.second);
        if (!other || !isCandy(cells.type(*other)) || cells.iceLocked(*other) || !cells.isSlide(row, col, r.direction))
          continue;
        found(BoardPos(row, col), otherCell, {BoardPos(row, col), otherCell});
        if (firstOnly) return;
      }
    }
  }
}

// Jam: it lies on the floor and never goes. A group cleared with a candy
// on jam spreads it under every candy of the group.
#include "board/Board.h"

bool Board::anyJam(const int* area, int count) const {
  if (jam.none()) return false;
  for (int k = 0; k < count; ++k) {
    const Piece& piece = cells[size_t(area[k])];
    if (piece.present() && piece.isCandy() && jam[size_t(area[k])]) return true;
  }
  return false;
}

void Board::addJam(int index) {
  if (jam[size_t(index)]) return;
  jam.set(size_t(index));
  accomplish(GOAL_JAM, 1);
  BoardEvent event{BoardEvent::JamSpread};
  event.cell = BoardPos(index / kBoardCols, index % kBoardCols);
  note(event);
}

// Jam: it lies on the floor and never goes. A line's group with a piece on
// jam, or a blast's area with a candy on jam, spreads it under all of them.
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
  event.cell = cellPos(index);
  note(event);
}

void Board::spreadJamOver(const int* group, int count) {
  if (jam.none()) return;
  bool touches = false;
  for (int k = 0; k < count && !touches; ++k) touches = jam[size_t(group[k])];
  if (touches)
    for (int k = 0; k < count; ++k) addJam(group[k]);
}

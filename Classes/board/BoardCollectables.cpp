// Cakes and bubbles: pieces a level collects. A cake goes when it stands on
// a box, in any pass, touched or not; a bubble goes to its goal when a
// removal touches its candy. While a level still wants some, new pieces of
// their own columns bring them in.
#include <algorithm>

#include "board/Board.h"

bool Board::boxCake(int index) {
  if (!level_.isCakeBox(index)) return false;  // the box stays for the next cake
  accomplish(GOAL_CAKE, 1);
  fillPending = true;
  BoardEvent event{BoardEvent::CakeBoxed};
  event.cell = cellPos(index);
  note(event);
  return true;
}

void Board::freeBubble(Piece& piece, const BoardPos& cell) {
  if (!targetSlot(GOAL_BUBBLE)) return;  // without the goal a bubble just goes with its candy
  if (!piece.needRemove) piece.bubble = false;
  accomplish(GOAL_BUBBLE, 1);
  BoardEvent event{BoardEvent::BubbleFreed};
  event.cell = cell;
  note(event);
}

bool Board::bringsCollectable(GoalType goal, int present, int chance) {
  const int slot = targetSlot(goal);
  const int wanted = std::max(0, goals_[size_t(slot)].count - goals_[size_t(slot)].done);
  if (present == 0) return wanted > 0;
  // One on the board already: now and then a second, while more are wanted.
  return present == 1 && present < wanted && random->below(chance) == 5;
}

void Board::enterCollectables(Piece& piece, int col) {
  auto count = [&](auto test) { return int(std::count_if(cells.begin(), cells.end(), test)); };
  if (level_.bubblesEnterAt(col) && targetSlot(GOAL_BUBBLE))
    piece.bubble = bringsCollectable(GOAL_BUBBLE, count([](const Piece& p) { return p.bubble; }), 50);
  if (level_.cakesEnterAt(col) && targetSlot(GOAL_CAKE) &&
      bringsCollectable(GOAL_CAKE, count([](const Piece& p) { return p.type == CANDY_CAKE; }), 20))
    piece.type = CANDY_CAKE;
}

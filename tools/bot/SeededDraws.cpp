#include "SeededDraws.h"

#include "app/GameRandom.h"

namespace {

// The goals whose pieces the screen flies to their slot (their display waits
// for the flight); every other goal counts where it stands.
bool flies(GoalType goal) {
  return (goal >= GOAL_CANDY_1 && goal <= GOAL_CANDY_6) || goal == GOAL_DESSERT || goal == GOAL_BUBBLE ||
         goal == GOAL_BARFIX;
}

}  // namespace

SeededDraws::SeededDraws(long seed) {
  setFixedRandomSeed(seed);
  seedRandomFromTime();
}

void SeededDraws::follow(Board& board) {
  board_ = &board;
  board.keepEvents(true);
}

int SeededDraws::below(int n) {
  spendFlights();
  return randomBelow(n);
}

void SeededDraws::spendFlights() {
  if (!board_) return;
  for (const BoardEvent& event : board_->takeEvents())
    if (event.kind == BoardEvent::GoalProgress && flies(event.goal))
      for (int k = 0; k < event.amount; ++k) effectRandomBelow(2);
}

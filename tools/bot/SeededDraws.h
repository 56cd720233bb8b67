#pragma once
// The game's own seeded generator as the board model's random source, so a
// fast game draws what the play screen would. The screen's generator also
// serves its looks: each piece that flies to its goal takes one draw for
// its curve, between the rules' draws. The model makes no such draw, so
// these are spent here, in their place, from the goal progress the board
// reports: before each of the rules' draws, and at the end of each move.
#include "board/Board.h"

class SeededDraws : public BoardRandom {
 public:
  // Seeds the game's generator as the play screen does when it opens a level.
  explicit SeededDraws(long seed);
  // The board whose goal flights take draws; it keeps its events from now on.
  void follow(Board& board);
  int below(int n) override;
  // The draws of the flights the board reported since the last call.
  void spendFlights();

 private:
  Board* board_ = nullptr;
};

#pragma once
// How one game of the bot went, on the screen or on the board model.

struct GameOutcome {
  bool won = false;
  int stars = 0;
  int movesLeft = 0;  // when the goals were met; 0 for a lost game
  int score = 0;
  int moves = 0;  // swaps the bot made
  long frames = 0;
  bool stuck = false;         // no swap for a long time, or the game never ended: counted as lost
  bool noPlayScreen = false;  // the level's screen did not open (missing or broken content)
  int checkedMoves = 0;       // with checks on: the settled moves checked
  int faults = 0;             // and the faults they found
};

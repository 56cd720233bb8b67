#pragma once
// One game's checks under drupelle-bot --check, driven by the bot frame by
// frame: the board is checked once the level's opening has played and
// after every move that settles, and each fault goes to stderr as a line
// naming the level, the game's seed and the move.
#include <string>
#include <vector>

#include "SettledBoardCheck.h"

class GamePlayLayer;

class CheckedGame {
 public:
  CheckedGame(int level, long seed) : level_(level), seed_(seed) {}

  // Each frame the board takes swaps, before the bot makes one: false
  // while it must hold it (the opening still plays, or the move's effects).
  bool mayMove(const GamePlayLayer& play);
  // Each frame it does not: false once touch has stayed away after a move
  // for longer than any move takes, with the fault counted.
  bool touchComesBack(const GamePlayLayer& play);
  // The bot's swap was taken.
  void moved() {
    ++moves_;
    awaitingSettle_ = true;
    framesSinceMove_ = 0;
  }

  int checkedMoves() const { return checkedMoves_; }
  int faults() const { return faults_; }

 private:
  void report(const std::vector<std::string>& faults);

  int level_;
  long seed_;
  SettledBoardCheck board_;
  bool started_ = false;
  long openingFrames_ = 0;
  bool awaitingSettle_ = false;  // a move was made and its board not yet checked
  long framesSinceMove_ = 0;
  long effectFrames_ = -1;  // frames waited for the move's effects to end; -1 when not waiting
  int moves_ = 0;
  int checkedMoves_ = 0;
  int faults_ = 0;
};

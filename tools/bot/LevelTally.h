#pragma once
// The games of one level summed up, and the bot's two kinds of report
// line: one per level, and the sum of a whole run.
#include <array>
#include <string>
#include <vector>

#include "GameOutcome.h"

struct LevelTally {
  int level = 0;
  int games = 0;
  int won = 0;
  int stuck = 0;
  long stars = 0;
  std::array<int, 4> wonWithStars{};  // won games by their stars, 0 - 3
  long movesLeft = 0;                 // summed over the won games
  std::vector<int> wonScores;         // each won game's score
  long score = 0;
  long moves = 0;
  long frames = 0;
  double wallSeconds = 0;

  void add(const GameOutcome& game);
  // "level   7: won  9/10  90%  stars 2.40  moves left 6.1  score 48210  frames 31840  wall 1.92 s"
  std::string line() const;
};

// "total: 1580 games, 41230 moves, 312.5 s wall, 132 moves/s"
std::string summaryLine(int games, long moves, double wallSeconds);

// "checks: 39650 settled moves checked, 0 faults, rss 180 MB at the start, 184 MB now"
std::string checkLine(int checkedMoves, int faults, long startMegabytes, long nowMegabytes);

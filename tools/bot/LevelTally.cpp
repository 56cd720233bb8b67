/*
 * Adds up the games of a level and prints the sums as report lines. add takes one finished game at
 * a time and keeps plain sums; line divides them only when asked, so it can be called at any
 * point. The two free functions format the figures they are given and keep no state.
 */
#include "LevelTally.h"

#include <cmath>
#include <cstdio>

void LevelTally::add(const GameOutcome& game) {
  ++games;
  won += game.won;
  stuck += game.stuck;
  stars += game.stars;
  // Lost games stay out of these, so line can divide movesLeft by `won`. `game.stars` must lie in
  // 0 - 3, the slots of wonWithStars.
  if (game.won) {
    movesLeft += game.movesLeft;
    ++wonWithStars[size_t(game.stars)];
    wonScores.push_back(game.score);
  }
  score += game.score;
  moves += game.moves;
  frames += game.frames;
}

std::string LevelTally::line() const {
  // Without games the divisor is 1, and the rates print as 0.
  const double n = games > 0 ? double(games) : 1.0;
  char movesLeftText[32] = "-";
  if (won > 0) std::snprintf(movesLeftText, sizeof movesLeftText, "%.1f", double(movesLeft) / won);
  char text[256];
  std::snprintf(text, sizeof text,
                "level %3d: won %3d/%-3d %3.0f%%  stars %.2f  moves left %s  score %ld  frames %ld  wall %.2f s", level,
                won, games, 100.0 * won / n, double(stars) / n, movesLeftText, std::lround(double(score) / n), frames,
                wallSeconds);
  std::string result = text;
  if (stuck > 0) result += "  (" + std::to_string(stuck) + " stuck)";
  return result;
}

std::string summaryLine(int games, long moves, double wallSeconds) {
  char text[160];
  // A run with no measured time prints 0 moves/s instead of dividing by zero.
  std::snprintf(text, sizeof text, "total: %d games, %ld moves, %.1f s wall, %ld moves/s", games, moves, wallSeconds,
                wallSeconds > 0 ? std::lround(double(moves) / wallSeconds) : 0L);
  return text;
}

std::string checkLine(int checkedMoves, int faults, long startMegabytes, long nowMegabytes) {
  char text[160];
  std::snprintf(text, sizeof text, "checks: %d settled moves checked, %d faults, rss %ld MB at the start, %ld MB now",
                checkedMoves, faults, startMegabytes, nowMegabytes);
  return text;
}

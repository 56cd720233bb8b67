/*
 * Plays a whole game on a Board and sums it up as a GameOutcome. The loop takes a swap from
 * chooseMove, plays it, spends the flight draws and reads the board's outcome, until the game is
 * won, lost or stuck. Score and stars are read once, after the loop, so they include any bonus.
 */
#include "FastGame.h"

#include "MoveChoice.h"
#include "SeededDraws.h"
#include "board/Board.h"
#include "data/LevelInfo.h"
#include "node/StarBarFill.h"

std::array<int, 3> starThresholds(const LevelInfo& info) {
  return {info.stepCount * info.star_1, info.stepCount * info.star_2, info.stepCount * info.star_3};
}

int starsAt(int score, const std::array<int, 3>& thresholds) {
  return starBarFill(score, thresholds[0], thresholds[1], thresholds[2]).star;
}

GameOutcome playFastGame(const BoardLevel& level, const std::array<int, 3>& thresholds, long seed) {
  SeededDraws draws(seed);
  Board board(level, draws);
  // Follows only now because the board has to exist first; a draw made while it was being built
  // finds no board in spendFlights and spends nothing extra.
  draws.follow(board);
  GameOutcome outcome;
  bool over = false;
  while (!over) {
    const std::optional<Board::Hint> move = chooseMove(board);
    const Board::Swap swap = move ? board.playMove(move->from, move->to) : Board::Swap::Refused;
    draws.spendFlights();
    // Having no move to choose counts as a refused swap. The break comes before the count, so
    // `moves` holds only swaps that were made.
    if (swap != Board::Swap::Made && swap != Board::Swap::SpecialPair) {
      outcome.stuck = true;
      break;
    }
    ++outcome.moves;
    switch (board.outcome()) {
      case Board::Outcome::Bonus:
        // The goals are met: the moves left are counted before the bonus
        // spends them, and its points join the score.
        outcome.won = true;
        outcome.movesLeft = board.movesLeft();
        board.playBonus();
        draws.spendFlights();
        over = true;
        break;
      case Board::Outcome::Completed:
        outcome.won = true;
        outcome.movesLeft = board.movesLeft();
        over = true;
        break;
      case Board::Outcome::OutOfMoves: over = true; break;
      case Board::Outcome::Stuck:
        outcome.stuck = true;
        over = true;
        break;
      case Board::Outcome::Playing:
      case Board::Outcome::Reshuffled:
      case Board::Outcome::SpecialFired: break;
    }
  }
  outcome.score = board.score();
  // A lost game keeps its score but gets 0 stars, even when the score passes a threshold.
  outcome.stars = outcome.won ? starsAt(outcome.score, thresholds) : 0;
  return outcome;
}

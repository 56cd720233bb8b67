// A whole move in the turn loop's order: chain passes and falls until a
// pass clears nothing, then the end of the move and the level's outcome.
#include "board/Board.h"

Board::Swap Board::playMove(const BoardPos& from, const BoardPos& to) {
  const Swap made = swap(from, to);
  if (made != Swap::Made && made != Swap::SpecialPair) return made;
  // A reshuffle's lines clear as a move's would; a bound keeps a board that
  // shuffles dead again and again from holding the move for ever. Each
  // waiting special that goes off takes a piece or a layer of ice with it,
  // so those end by themselves.
  for (int round = 0; round < 100;) {
    while (chainPass()) fall();
    outcome_ = endOfMove();
    if (outcome_ == Outcome::SpecialFired) continue;
    if (outcome_ != Outcome::Reshuffled) break;
    ++round;
  }
  return made;
}

Board::Outcome Board::endOfMove() {
  if (comboCount_ > 0) reshuffleStuck = false;  // the board changed: a dead board is news again
  comboCount_ = 0;
  if (fireWaitingSpecial()) return Outcome::SpecialFired;
  if (level_.bonus || movesLeft_ < 1) {
    const bool reached = goalsReached();
    if (reached && movesLeft_ > 0) return Outcome::Bonus;
    if (reached) return Outcome::Completed;
    if (movesLeft_ < 1) return Outcome::OutOfMoves;
  }
  if (reshuffleStuck || !hintMoves(true).empty()) return Outcome::Playing;
  return reshuffle() ? Outcome::Reshuffled : Outcome::Stuck;
}

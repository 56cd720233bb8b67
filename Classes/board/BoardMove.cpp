// A whole move in the turn loop's order: chain passes and falls until a
// pass clears nothing, then the end of the move and the level's outcome.
#include "board/Board.h"

namespace {
constexpr int kMostPasses = 1000;
}  // namespace

Board::Swap Board::playMove(const BoardPos& from, const BoardPos& to) {
  const Swap made = swap(from, to);
  if (made != Swap::Made && made != Swap::SpecialPair) return made;
  playOut();
  return made;
}

void Board::settle() {
  // A pass without a fall only broke ice, so each one takes a layer; the
  // bound is for a line nothing can break.
  for (int pass = 0; pass < kMostPasses && chainPass(); ++pass)
    if (fallPending()) fall();
}

void Board::playOut() {
  // A reshuffle's lines clear as a move's would; a bound keeps a board that
  // shuffles dead again and again from holding the move for ever. Each
  // waiting special that goes off takes a piece or a layer of ice with it,
  // so those end by themselves.
  for (int round = 0; round < 100;) {
    settle();
    outcome_ = endOfMove();
    if (outcome_ == Outcome::SpecialFired) continue;
    if (outcome_ != Outcome::Reshuffled) break;
    ++round;
  }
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

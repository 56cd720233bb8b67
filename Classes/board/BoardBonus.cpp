// The bonus of a level that has it, once a move meets the goals with moves
// left: the specials still on the board fire one per end of move, then
// every move left scores and turns a random candy into a line special,
// and so on until nothing is left to fire and no move remains.
#include "board/Board.h"

namespace {
constexpr int kPointsPerMove = 1500;
}  // namespace

Board::Outcome Board::playBonus() {
  if (outcome_ != Outcome::Bonus) return outcome_;
  for (;;) {
    if (!fireLeftSpecial()) {
      if (movesLeft_ < 1) break;
      spendMovesLeft();
    }
    settle();
    comboCount_ = 0;
  }
  outcome_ = endOfMove();
  return outcome_;
}

bool Board::fireLeftSpecial() {
  // The first in index order, a special or a colour candy, whichever it is.
  for (int index = 0; index < kCells; ++index) {
    Piece& p = cells[size_t(index)];
    if (!p.present()) continue;
    const bool special = p.combo != COMBO_NONE;
    if (!special && p.type != CANDY_COLOR) continue;
    if (!special) p.colorType = randomType();
    markRemove(index, false);
    // A piece the marking cannot touch would be picked again and again.
    if (p.needRemove || p.iceHit) return true;
  }
  return false;
}

void Board::spendMovesLeft() {
  std::array<int, kCells> plain;
  int count = 0;
  for (int index = 0; index < kCells; ++index) {
    const Piece& p = cells[size_t(index)];
    if (p.present() && isPlainColor(p.type) && p.combo == COMBO_NONE) plain[size_t(count++)] = index;
  }
  const int moves = movesLeft_;
  score_ += kPointsPerMove * moves;
  BoardEvent scored{BoardEvent::MovesScored};
  scored.amount = moves;
  scored.points = kPointsPerMove * moves;
  note(scored);
  movesLeft_ = 0;
  if (count == 0) return;  // no candy takes a star: the moves just go
  // Every star picks its candy as it leaves, all of them before the first
  // lands; a candy picked twice takes the later star's direction.
  std::vector<int> picked(static_cast<size_t>(moves));
  for (int& index : picked) index = plain[size_t(random->below(count))];
  for (int index : picked) {
    Piece& p = cells[size_t(index)];
    p.combo = random->below(2) == 0 ? COMBO_LIGHTNING_H : COMBO_LIGHTNING_V;
    BoardEvent landed{BoardEvent::StarLanded};
    landed.cell = cellPos(index);
    landed.mode = p.combo;
    note(landed);
  }
}

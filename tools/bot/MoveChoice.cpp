#include "MoveChoice.h"

#include <set>
#include <vector>

namespace {

// What a special adds when a line takes it: a line special sweeps the rest
// of its row or column, a bomb its square; about eight pieces either way.
int blastOf(const Candy& piece) { return piece.getComboMode() == COMBO_NONE ? 0 : 8; }

int countOfType(const GamePlayLayer& play, CandyType type) {
  int n = 0;
  for (const Candy* piece : play.candyGrid) n += piece && piece->getCandyType() == type;
  return n;
}

}  // namespace

int piecesClearedBy(GamePlayLayer& play, const GamePlayLayer::HintMove& move) {
  Candy* dragged = play.getCandyByRowCol(move.from.first, move.from.second);
  Candy* target = play.getCandyByRowCol(move.to.first, move.to.second);
  if (!dragged || !target) return 0;
  if (dragged->getCandyType() == CANDY_COLOR || target->getCandyType() == CANDY_COLOR) {
    const Candy& other = dragged->getCandyType() == CANDY_COLOR ? *target : *dragged;
    if (other.getCandyType() == CANDY_COLOR) return int(play.candyGrid.size());
    // Every candy of the partner's colour goes; as specials, when it is one.
    const int sweep = countOfType(play, other.getCandyType());
    return other.getComboMode() == COMBO_NONE ? sweep : sweep * (1 + blastOf(other));
  }

  // The game's own line search on the board as the swap leaves it.
  play.swapCandyInfo(move.from, move.to);
  std::set<Candy*> cleared;
  for (Candy* piece : {dragged, target}) {
    std::vector<Candy*> runs[2];
    play.getColChain(piece, runs[0]);
    play.getRowChain(piece, runs[1]);
    for (const auto& run : runs)
      if (run.size() >= 3) cleared.insert(run.begin(), run.end());
  }
  play.swapCandyInfo(move.from, move.to);

  int total = 0;
  for (const Candy* piece : cleared) total += 1 + blastOf(*piece);
  return total;
}

std::optional<GamePlayLayer::HintMove> chooseMove(GamePlayLayer& play) {
  std::optional<GamePlayLayer::HintMove> best;
  int bestCleared = -1;
  for (const GamePlayLayer::HintMove& move : play.findHintMoves(false)) {
    const int cleared = piecesClearedBy(play, move);
    if (cleared > bestCleared) {
      bestCleared = cleared;
      best = move;
    }
  }
  return best;
}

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

bool swappableSpecial(const Candy* piece) {
  return piece && piece->getComboMode() != COMBO_NONE && piece->isCanSwapItem() && !piece->getIsIceLocked();
}

// Two specials swapped together: two lines cross (a row and a column), a
// line and a bomb sweep three rows and three columns, two bombs a wide square.
int pairBlast(const Candy& a, const Candy& b) {
  const bool bombA = a.getComboMode() == COMBO_BOMB, bombB = b.getComboMode() == COMBO_BOMB;
  if (bombA && bombB) return 25;
  if (bombA || bombB) return 45;
  return 17;
}

}  // namespace

std::vector<GamePlayLayer::HintMove> specialPairMoves(const GamePlayLayer& play) {
  std::vector<GamePlayLayer::HintMove> moves;
  struct Step {
    int row, col;
    SlideDirection direction;
  };
  static const Step steps[] = {{0, 1, SLIDE_RIGHT}, {1, 0, SLIDE_UP}};
  for (int row = 0; row < play.rowCount; ++row) {
    for (int col = 0; col < play.colCount; ++col) {
      Candy* piece = play.getCandyByRowCol(row, col);
      if (!swappableSpecial(piece)) continue;
      for (const Step& step : steps) {
        Candy* other = play.getCandyByRowCol(row + step.row, col + step.col);
        if (swappableSpecial(other) && play.isSlide(row, col, step.direction))
          moves.push_back({BoardPos(row, col), BoardPos(row + step.row, col + step.col), {piece, other}});
      }
    }
  }
  return moves;
}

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

  if (dragged->getComboMode() != COMBO_NONE && target->getComboMode() != COMBO_NONE)
    return pairBlast(*dragged, *target);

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
  std::vector<GamePlayLayer::HintMove> moves = play.findHintMoves(false);
  for (GamePlayLayer::HintMove& pair : specialPairMoves(play)) moves.push_back(std::move(pair));
  for (const GamePlayLayer::HintMove& move : moves) {
    const int cleared = piecesClearedBy(play, move);
    if (cleared > bestCleared) {
      bestCleared = cleared;
      best = move;
    }
  }
  return best;
}

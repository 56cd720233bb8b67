// The hint search (a swap that makes a line), which also tells a dead
// board, and the reshuffle of a dead board by random pairwise swaps.
#include <algorithm>

#include "board/Board.h"
#include "board/HintShapes.h"

namespace {

// Plain and colour candies and the merge pieces make lines.
bool makesLines(CandyType type) { return isCandy(type) || isBarfix(type); }

}  // namespace

std::vector<Board::Hint> Board::hintMoves(bool firstOnly) const {
  std::vector<Hint> moves;
  auto piece = [&](int r, int c) -> const Piece* {
    return isInsideBoard(r, c) && at(r, c).present() ? &at(r, c) : nullptr;
  };
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      const Piece* first = piece(row, col);
      if (!first || !makesLines(first->type)) continue;
      for (const TipShape& shape : tipShapes()) {
        const Piece* second = piece(row + shape.otherRow, col + shape.otherCol);
        if (!second || second->type != first->type) continue;
        for (const TipPattern& p : shape.patterns) {
          const Piece* mover = piece(row + p.moverRow, col + p.moverCol);
          const Piece* partner = piece(row + p.partnerRow, col + p.partnerCol);
          if (!mover || !partner || mover->type != first->type || !partner->canMove() || mover->iceLocked ||
              partner->iceLocked || !isSlide(row + p.partnerRow, col + p.partnerCol, p.partnerLeaves))
            continue;
          moves.push_back(
              {BoardPos(row + p.partnerRow, col + p.partnerCol), BoardPos(row + p.moverRow, col + p.moverCol)});
          if (firstOnly) return moves;
        }
      }
    }
  }
  // A colour candy goes with any candy it can reach.
  struct Reach {
    int row, col;
    SlideDirection direction;
  };
  static const Reach reaches[] = {{-1, 0, SLIDE_DOWN}, {0, -1, SLIDE_LEFT}, {1, 0, SLIDE_UP}, {0, 1, SLIDE_RIGHT}};
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      const Piece* colour = piece(row, col);
      if (!colour || colour->type != CANDY_COLOR || colour->iceLocked) continue;
      for (const Reach& r : reaches) {
        const Piece* other = piece(row + r.row, col + r.col);
        if (!other || !other->isCandy() || other->iceLocked || !isSlide(row, col, r.direction)) continue;
        moves.push_back({BoardPos(row, col), BoardPos(row + r.row, col + r.col)});
        if (firstOnly) return moves;
      }
    }
  }
  return moves;
}

bool Board::reshuffle() {
  std::vector<int> movable;
  for (int index = 0; index < kCells; ++index) {
    const Piece& p = cells[size_t(index)];
    if (p.present() && p.isCandy() && p.type != CANDY_COLOR && p.colorType != CANDY_COLOR && !p.iceLocked &&
        p.combo == COMBO_NONE && !p.bubble)
      movable.push_back(index);
  }
  const bool oneKind = std::all_of(movable.begin(), movable.end(), [&](int index) {
    return cells[size_t(index)].type == cells[size_t(movable.front())].type;
  });
  if (movable.size() < 2 || oneKind) {
    reshuffleStuck = true;  // not announced again until the board changes
    return false;
  }
  while (movable.size() >= 2) {
    const int n = int(movable.size());
    int a = random->below(n), b = random->below(n);
    while (a == b) {
      a = random->below(n);
      b = random->below(n);
    }
    std::swap(cells[size_t(movable[size_t(a)])], cells[size_t(movable[size_t(b)])]);
    movable.erase(movable.begin() + std::max(a, b));
    movable.erase(movable.begin() + std::min(a, b));
  }
  note(BoardEvent{BoardEvent::Reshuffled});
  return true;
}

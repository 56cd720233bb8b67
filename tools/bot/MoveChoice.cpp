#include "MoveChoice.h"

#include <array>
#include <cstdlib>

#include "node/SlideRules.h"

namespace {

// What a special adds when a line takes it: a line special sweeps the rest
// of its row or column, a bomb its square; about eight pieces either way.
int blastOf(const Piece& piece) { return piece.combo == COMBO_NONE ? 0 : 8; }

int countOfType(const Board& board, CandyType type) {
  int n = 0;
  for (int row = 0; row < kBoardRows; ++row)
    for (int col = 0; col < kBoardCols; ++col) n += board.at(row, col).present() && board.at(row, col).type == type;
  return n;
}

const Piece* pieceAt(const Board& board, int row, int col) {
  return isInsideBoard(row, col) && board.at(row, col).present() ? &board.at(row, col) : nullptr;
}

bool swappableSpecial(const Piece* piece) {
  return piece && piece->combo != COMBO_NONE && piece->canMove() && !piece->iceLocked;
}

bool barsLetThrough(const Board& board, int row, int col, SlideDirection direction) {
  const SlideStep step = slideStep(direction);
  auto bar = [&](int r, int c) { return isInsideBoard(r, c) ? board.level().bars[size_t(cellIndex(r, c))] : 0; };
  return !isSlideBlocked(direction, bar(row, col), bar(row + step.row, col + step.col));
}

// Two specials swapped together: two lines cross (a row and a column), a
// line and a bomb sweep three rows and three columns, two bombs a wide square.
int pairBlast(const Piece& a, const Piece& b) {
  const bool bombA = a.combo == COMBO_BOMB, bombB = b.combo == COMBO_BOMB;
  if (bombA && bombB) return 25;
  if (bombA || bombB) return 45;
  return 17;
}

// Plain and colour candies and the merge pieces make lines.
bool makesLines(CandyType type) { return isCandy(type) || isBarfix(type); }

}  // namespace

std::vector<Board::Hint> specialPairMoves(const Board& board) {
  std::vector<Board::Hint> moves;
  struct Step {
    int row, col;
    SlideDirection direction;
  };
  static const Step steps[] = {{0, 1, SLIDE_RIGHT}, {1, 0, SLIDE_UP}};
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      if (!swappableSpecial(pieceAt(board, row, col))) continue;
      for (const Step& step : steps)
        if (swappableSpecial(pieceAt(board, row + step.row, col + step.col)) &&
            barsLetThrough(board, row, col, step.direction))
          moves.push_back({BoardPos(row, col), BoardPos(row + step.row, col + step.col)});
    }
  }
  return moves;
}

int piecesClearedBy(const Board& board, const Board::Hint& move) {
  const Piece* dragged = pieceAt(board, move.from.first, move.from.second);
  const Piece* target = pieceAt(board, move.to.first, move.to.second);
  if (!dragged || !target) return 0;
  if (dragged->type == CANDY_COLOR || target->type == CANDY_COLOR) {
    const Piece& other = dragged->type == CANDY_COLOR ? *target : *dragged;
    if (other.type == CANDY_COLOR) return Board::kCells;
    // Every candy of the partner's colour goes; as specials, when it is one.
    const int sweep = countOfType(board, other.type);
    return other.combo == COMBO_NONE ? sweep : sweep * (1 + blastOf(other));
  }
  if (dragged->combo != COMBO_NONE && target->combo != COMBO_NONE) return pairBlast(*dragged, *target);

  // The lines through the two cells on the board as the swap leaves it.
  auto pieceAfterSwap = [&](int row, int col) -> const Piece* {
    if (BoardPos(row, col) == move.from) return target;
    if (BoardPos(row, col) == move.to) return dragged;
    return pieceAt(board, row, col);
  };
  std::array<bool, Board::kCells> cleared{};
  int total = 0;
  for (const BoardPos& cell : {move.to, move.from}) {
    const Piece* piece = pieceAfterSwap(cell.first, cell.second);
    if (!makesLines(piece->type)) continue;
    for (const auto& [dRow, dCol] : {std::pair{1, 0}, std::pair{0, 1}}) {
      int low = 0, high = 0;
      auto same = [&](int k) {
        const Piece* p = pieceAfterSwap(cell.first + k * dRow, cell.second + k * dCol);
        return p && p->type == piece->type;
      };
      while (same(low - 1)) --low;
      while (same(high + 1)) ++high;
      if (high - low + 1 < 3) continue;
      for (int k = low; k <= high; ++k) {
        const int row = cell.first + k * dRow, col = cell.second + k * dCol;
        if (cleared[size_t(cellIndex(row, col))]) continue;
        cleared[size_t(cellIndex(row, col))] = true;
        total += 1 + blastOf(*pieceAfterSwap(row, col));
      }
    }
  }
  return total;
}

std::optional<Board::Hint> chooseMove(const Board& board) {
  std::optional<Board::Hint> best;
  int bestCleared = -1;
  std::vector<Board::Hint> moves = board.hintMoves(false);
  for (const Board::Hint& pair : specialPairMoves(board)) moves.push_back(pair);
  for (const Board::Hint& move : moves) {
    const int cleared = piecesClearedBy(board, move);
    if (cleared > bestCleared) {
      bestCleared = cleared;
      best = move;
    }
  }
  return best;
}

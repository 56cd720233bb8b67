// Gravity and refill: straight falls, diagonal slides past what cannot
// move, falls through holes where the level allows it, and new candies at
// the top of the entry columns, until no empty cell can be reached.
#include <algorithm>

#include "board/Board.h"

namespace {
// A settle round moves at least one piece while a vacancy is reachable;
// the bound keeps an odd shape from spinning.
constexpr int kMostRounds = 81;
}  // namespace

void Board::movePiece(int fromIndex, int toIndex) {
  cells[size_t(toIndex)] = cells[size_t(fromIndex)];
  cells[size_t(fromIndex)] = Piece();
  BoardEvent event{BoardEvent::Moved};
  event.from = cellPos(fromIndex);
  event.cell = cellPos(toIndex);
  note(event);
}

bool Board::canDropTo(int row, int col) const {
  if (!isInsideBoard(row, col)) return false;
  if (row == level_.dropRow[size_t(col)] && brickLayers(row, col) == 0 && iceLayers(row, col) == 0 &&
      level_.entersAt(col))
    return true;
  const Piece& piece = at(row, col);
  if (!piece.present()) {
    if (canDropTo(row + 1, col) && opens(row, col, SLIDE_UP)) return true;
    // Diagonal feeds ignore bars.
    return canDropTo(row + 1, col - 1) || canDropTo(row + 1, col + 1);
  }
  if (piece.canMove()) return !piece.iceLocked && opens(row, col, SLIDE_DOWN);
  return level_.isDrop && !piece.brickHold && canDropTo(row + 1, col) && opens(row, col, SLIDE_UP);
}

bool Board::fillFromAbove(int row, int col) {
  if (!isInsideBoard(row, col)) return false;
  const int top = level_.dropRow[size_t(col)];
  if (row == top && brickLayers(row, col) == 0 && iceLayers(row, col) == 0 && level_.entersAt(col)) return true;
  for (int k = row + 1; k - 1 < top && k < kBoardRows; ++k) {
    if (!opens(k, col, SLIDE_DOWN)) return false;
    const Piece& piece = at(k, col);
    if (!piece.present()) continue;
    if (piece.canMove()) {
      if (piece.iceLocked) return false;
      // Into an empty cell: the exchange the screen makes leaves k empty.
      movePiece(cellIndex(k, col), cellIndex(row, col));
      return true;
    }
    if (!level_.isDrop || piece.brickHold) return false;
  }
  return false;
}

bool Board::dropDown(BoardPos source, const BoardPos& to) {
  for (;; ++source.first) {
    if (!isInsideBoard(source.first, source.second) || !isInsideBoard(to.first, to.second)) return false;
    const Piece& piece = at(source.first, source.second);
    if (!piece.present()) return false;
    if (piece.canMove()) {
      if (piece.iceLocked) return false;
      movePiece(cellIndex(source.first, source.second), cellIndex(to.first, to.second));
      return true;
    }
    if (!level_.isDrop || piece.brickHold) return false;
  }
}

CandyType Board::randomType() {
  const std::vector<CandyType>& types = level_.randomTypes;
  return types.empty() ? CANDY_1 : types[size_t(random->below(int(types.size())))];
}

void Board::enterNew(int row, int col) {
  if (!level_.entersAt(col)) return;
  Piece& piece = at(row, col);
  piece = Piece();
  piece.id = nextId++;
  piece.type = randomType();
  enterCollectables(piece, col);
  BoardEvent event{BoardEvent::Entered};
  event.cell = BoardPos(row, col);
  event.type = piece.type;
  note(event);
}

void Board::verticalPass() {
  for (int col = 0; col < kBoardCols; ++col) {
    const int top = std::min(level_.dropRow[size_t(col)], kBoardRows - 1);
    int resume = 0;
    for (int row = 0; row <= top; ++row) {
      if (at(row, col).present()) continue;
      if (row == top) {
        enterNew(row, col);
        continue;
      }
      int k = std::max(row + 1, resume);
      for (; k <= top; ++k) {
        // A bar under cell k closes the way down, also for a new candy.
        if (!opens(k, col, SLIDE_DOWN)) break;
        const Piece& piece = at(k, col);
        if (!piece.present()) {
          if (k < top) continue;
          enterNew(row, col);
          break;
        }
        if (piece.canMove()) {
          if (!piece.iceLocked) movePiece(cellIndex(k, col), cellIndex(row, col));
          break;
        }
        if (!level_.isDrop || piece.brickHold) break;
      }
      resume = k;
    }
  }
}

bool Board::diagonalPass(bool fromLeft) {
  const int side = fromLeft ? -1 : 1;
  bool moved = false;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int step = 0; step < kBoardCols; ++step) {
      const int col = fromLeft ? step : kBoardCols - 1 - step;
      if (at(row, col).present() || !canDropTo(row, col) || fillFromAbove(row, col)) continue;
      if (!dropDown(BoardPos(row + 1, col + side), BoardPos(row, col))) continue;
      moved = true;
      break;  // at most one diagonal move per row
    }
  }
  return moved;
}

bool Board::anyReachableVacancy() const {
  for (int row = 0; row < kBoardRows; ++row)
    for (int col = 0; col < kBoardCols; ++col)
      if (!at(row, col).present() && canDropTo(row, col)) return true;
  return false;
}

void Board::fall() {
  for (int round = 0; round < kMostRounds; ++round) {
    verticalPass();
    if (std::all_of(cells.begin(), cells.end(), [](const Piece& p) { return p.present(); })) break;
    if (!diagonalPass(true)) diagonalPass(false);
    if (!anyReachableVacancy()) break;
  }
  ++comboCount_;
  fillPending = false;
}

// Bricks: a brick fills its cell over a placeholder that cannot move. A
// removal beside it takes one layer; marking its own cell takes the layers
// marking counted. The cell opens for gravity when the last layer goes.
#include "board/Board.h"

void Board::hitBrick(Piece& piece) {
  if (piece.brickLayers <= 1) piece.brickHold = false;
  --piece.brickLayers;
  ++piece.brickHits;
}

void Board::removeBricks(int index, bool direct) {
  if (!anyBricks) return;
  const int row = index / kBoardCols, col = index % kBoardCols;
  auto broken = [&](int at, int layers) {
    accomplish(GOAL_BRICK, layers);
    BoardEvent event{BoardEvent::BrickHit};
    event.cell = cellPos(at);
    event.amount = layers;
    note(event);
    if (bricks[size_t(at)] == 0) freeing.set(size_t(at));
  };
  if (direct) {
    if (bricks[size_t(index)] == 0) return;
    Piece& holder = cells[size_t(index)];
    const int layers = holder.brickHits;
    holder.brickHits = 0;
    // More layers than are left break the brick all the same.
    const int left = bricks[size_t(index)] - layers;
    bricks[size_t(index)] = int8_t(layers >= 1 && left >= 1 ? left : 0);
    broken(index, layers);
    return;
  }
  static constexpr int kRowStep[4] = {0, 1, 0, -1}, kColStep[4] = {-1, 0, 1, 0};
  for (int n = 0; n < 4; ++n) {
    const int r = row + kRowStep[n], k = col + kColStep[n];
    if (!isInsideBoard(r, k) || bricks[size_t(cellIndex(r, k))] == 0) continue;
    const int at = cellIndex(r, k);
    Piece& holder = cells[size_t(at)];
    if (holder.present() && holder.brickHold) {
      if (holder.brickLayers <= 1) holder.brickHold = false;
      --holder.brickLayers;
    }
    --bricks[size_t(at)];
    broken(at, 1);
  }
}

// Desserts: pieces of one to three layers that fall and swap but make no
// line. A removal beside one peels a layer; marking its own cell peels the
// layers marking counted. An eaten dessert leaves its cell empty.
#include "board/Board.h"

void Board::hitDessert(Piece& piece) {
  if (piece.dessertLayers < 1) return;
  --piece.dessertLayers;
  ++piece.dessertHits;
}

void Board::peelDessert(int index) {
  Piece& dessert = cells[size_t(index)];
  accomplish(GOAL_DESSERT, 1);
  if (dessert.dessertLayers > 0) --dessert.dessertLayers;
  dessert.type = dessertAfterHit(dessert.type);
  BoardEvent event{BoardEvent::DessertHit};
  event.cell = cellPos(index);
  event.amount = 1;
  note(event);
  if (dessert.type == CANDY_NONE) freeing.set(size_t(index));
}

void Board::removeDesserts(int index, bool direct) {
  if (!anyDesserts) return;
  const int row = index / kBoardCols, col = index % kBoardCols;
  if (!direct) {
    // Left, above, right, below.
    static constexpr int kRowStep[4] = {0, 1, 0, -1}, kColStep[4] = {-1, 0, 1, 0};
    for (int n = 0; n < 4; ++n) {
      const int r = row + kRowStep[n], k = col + kColStep[n];
      if (!isInsideBoard(r, k)) continue;
      const Piece& neighbour = at(r, k);
      if (neighbour.present() && isDessert(neighbour.type)) peelDessert(cellIndex(r, k));
    }
    return;
  }
  Piece& dessert = cells[size_t(index)];
  const int layers = dessert.dessertHits;
  dessert.dessertHits = 0;
  accomplish(GOAL_DESSERT, layers);
  // Layers peeled from what is left now: a neighbour may have peeled some first.
  CandyType after = CANDY_NONE;
  if (dessert.type == CANDY_DESSERT_2 && layers == 1) after = CANDY_DESSERT_1;
  if (dessert.type == CANDY_DESSERT_3 && layers == 1) after = CANDY_DESSERT_2;
  if (dessert.type == CANDY_DESSERT_3 && layers == 2) after = CANDY_DESSERT_1;
  dessert.type = after;
  BoardEvent event{BoardEvent::DessertHit};
  event.cell = BoardPos(row, col);
  event.amount = layers;
  note(event);
  if (after == CANDY_NONE) freeing.set(size_t(index));
}

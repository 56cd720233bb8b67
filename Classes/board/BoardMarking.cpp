// Marking: the one door through which a piece is marked for removal, the
// specials' blast areas, and the hits on ice, bricks and desserts.
#include "board/Board.h"

namespace {
// A brick's placeholder and a dessert take hits, never a removal.
bool holdsOffRemoval(const Piece& piece) {
  return piece.brickHold || piece.brickHits > 0 || isDessert(piece.type) || piece.dessertHits > 0;
}
}  // namespace

bool Board::hitIce(Piece& piece) {
  if (piece.iceLayers < 1) return false;
  // The lock goes with the last layer, so two layers need two hits. iceHits adds them up until
  // removalPass takes them off the board's ice and counts the goal.
  if (piece.iceLayers == 1) piece.iceLocked = false;
  --piece.iceLayers;
  ++piece.iceHits;
  piece.iceHit = true;
  return true;
}

void Board::markRemove(int index, bool direct) {
  Piece& p = cells[size_t(index)];
  // This ends the recursion through markBlastArea and treatAreaPiece: a special gets needRemove,
  // or ignoreCheck under ice, before it blasts, so two line specials in one row do not set each
  // other off again.
  if (!p.present() || p.needRemove || p.ignoreCheck || p.ignoreCombo) return;
  if (p.iceLocked) {
    if (hitIce(p)) p.ignoreCheck = true;
  } else if (!holdsOffRemoval(p)) {
    p.markNeedRemove(direct ? REMOVE_DIRECT : REMOVE_CHAIN);
  }
  if (p.brickHold) hitBrick(p);
  if (isDessert(p.type)) hitDessert(p);
  // A special fires whatever happened to itself: under ice it blasts and stays.
  if (p.combo != COMBO_NONE || p.colorIsCandy()) markBlastArea(index);
}

void Board::markBlastArea(int index) {
  const Piece& c = cells[size_t(index)];
  const int row = index / kBoardCols, col = index % kBoardCols;
  const ComboMode mode = c.combo;
  std::array<int, kCells> area;
  int count = 0;
  if (mode == COMBO_LIGHTNING_V) {
    for (int r = 0; r < kBoardRows; ++r) area[size_t(count++)] = cellIndex(r, col);
  } else if (mode == COMBO_LIGHTNING_H) {
    for (int k = 0; k < kBoardCols; ++k) area[size_t(count++)] = cellIndex(row, k);
  } else if (mode == COMBO_BOMB) {
    for (int r = row - 1; r <= row + 1; ++r)
      for (int k = col - 1; k <= col + 1; ++k)
        if (isInsideBoard(r, k)) area[size_t(count++)] = cellIndex(r, k);
  } else if (c.colorIsCandy()) {
    for (int other = 0; other < kCells; ++other)
      if (other != index && cells[size_t(other)].present() && cells[size_t(other)].type == c.colorType)
        area[size_t(count++)] = other;
  } else {
    return;
  }
  BoardEvent event{BoardEvent::Blast};
  event.cell = BoardPos(row, col);
  event.mode = mode;
  event.type = c.colorType;
  note(event);
  // Asked once, before any piece is hit, so the order of cells does not matter: jam under a candy
  // in column 7 of a swept row also reaches the candies in columns 0 to 6.
  const bool areaJam = anyJam(area.data(), count);
  for (int k = 0; k < count; ++k) {
    const int other = area[size_t(k)];
    // Comes before the test for a piece, so a sweep hits bars at empty cells too.
    if (isLightning(mode)) hitBarsAcross(other, mode == COMBO_LIGHTNING_H);
    if (cells[size_t(other)].present() && !(mode == COMBO_BOMB && other == index))
      treatAreaPiece(index, other, areaJam);
  }
}

void Board::treatAreaPiece(int firing, int index, bool areaJam) {
  Piece& p = cells[size_t(index)];
  if (p.isCandy() && index != firing) {
    if (areaJam) addJam(index);
    if (p.type == CANDY_COLOR) {
      // Must be set before markRemove, which asks colorIsCandy() to decide whether this piece
      // blasts.
      p.colorType = cells[size_t(firing)].type;  // fires on the colour of what hit it
      markRemove(index, false);
    } else if (p.combo != COMBO_NONE) {
      markRemove(index, false);
    } else if (p.iceLocked) {
      if (hitIce(p)) p.ignoreCheck = true;
    } else {
      // markGroup puts REMOVE_CHAIN on its whole group before marking, and a blast from one of its
      // cells must not lower that to REMOVE_DIRECT: removalPass would then skip the bricks,
      // desserts and bars beside the piece.
      p.markNeedRemove(p.removeMode == REMOVE_CHAIN ? REMOVE_CHAIN : REMOVE_DIRECT);
    }
    return;
  }
  if (p.brickHold) {
    hitBrick(p);
  } else if (isDessert(p.type)) {
    hitDessert(p);
  } else if (p.iceLocked && isBarfix(p.type)) {
    // A blast takes only ice from a merge piece; without ice it is left alone.
    if (hitIce(p)) p.ignoreCheck = true;
  }
}

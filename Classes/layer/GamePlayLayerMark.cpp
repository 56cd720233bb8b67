// Marking: the one door through which anything on the board is marked for
// removal (a match, a blast, a prop, a special pair), the blast areas of
// the specials, and the layer hits on ice, bricks and desserts.
#include "app/GameRandom.h"
#include "layer/GamePlayLayer.h"

// A hit on the board ends here as flags and counters on the candies; the removal code reads them
// later, so nothing leaves the board in this code. Matches and props enter through markRemove,
// which peels one layer of ice, brick or dessert or marks the piece itself, then lets a special
// fire through markBlastArea. That hands the pieces in its area to treatAreaPiece, which may call
// markRemove again, so one special can set off another. Pieces already marked or set to be ignored
// are turned away at the door, which keeps such chains from running in circles.
bool GamePlayLayer::hitIce(Candy* c) {
  if (c->iceLayerCount < 1) return false;
  if (c->iceLayerCount == 1) c->setIsIceLocked(false);
  --c->iceLayerCount;
  c->setIceUnlockCount(c->getIceUnlockCount() + 1);
  c->setIsIceUnlockAction(true);
  return true;
}

// There is no guard on the count, so callers check getIsBrickHold first. The hold ends with the
// last layer: 2 becomes 1 and still holds, 1 becomes 0 and lets go. The unlock count tells
// removeBrick how many layers to take off the brick.
void GamePlayLayer::hitBrick(Candy* c) {
  if (c->brickLayerCount <= 1) c->setIsBrickHold(false);
  --c->brickLayerCount;
  c->setBrickUnlockCount(c->getBrickUnlockCount() + 1);
  c->setIsBrickUnlockAction(true);
}

void GamePlayLayer::hitDessert(Candy* c) {
  // With no layers left a further hit is dropped, so neither counter drifts.
  if (c->dessertLayerCount < 1) return;
  --c->dessertLayerCount;
  c->setDessertUnlockCount(c->getDessertUnlockCount() + 1);
  c->setIsDessertUnlockAction(true);
}

void GamePlayLayer::markRemove(Candy* c, bool direct) {
  if (!c || c->getIsNeedRemove() || c->getIgnoreCheck() || c->getIgnoreCombo()) return;
  if (c->getIsIceLocked()) {
    // ignoreCheck is set before the blast below, so a chain that comes back to an iced special
    // returns at once.
    if (hitIce(c)) c->setIgnoreCheck(true);
  } else if (!c->getIsBrickHold() && !c->getIsBrickUnlockAction() && !c->isDessert() &&
             !c->getIsDessertUnlockAction()) {
    c->markNeedRemove(direct ? REMOVE_DIRECT : REMOVE_CHAIN);
  }
  // This runs after the removal test above, so the hit that breaks the last brick layer does not
  // also take the piece. A second hit before removeBrick runs finds the unlock flag still set and
  // spares it too.
  if (c->getIsBrickHold()) hitBrick(c);
  if (c->isDessert()) hitDessert(c);
  // A special fires whatever happened to itself: under ice it blasts and stays.
  if (c->getComboMode() != COMBO_NONE || c->colorIsCandy()) markBlastArea(c);
}

bool GamePlayLayer::areaHasJam(const CellList& area) const {
  if (jamList.empty()) return false;
  for (int index : area) {
    Candy* p = candyAt(index);
    // Only jam under an ordinary candy counts; jam in a cell holding an obstacle does not spread.
    if (p && p->isCandy() && hasJam(p->getRow(), p->getCol())) return true;
  }
  return false;
}

void GamePlayLayer::markBlastArea(Candy* c) {
  const int row = c->getRow(), col = c->getCol();
  const ComboMode mode = c->getComboMode();
  CellList area;  // for the lines and the bomb it includes c's own cell
  if (mode == COMBO_LIGHTNING_V) {
    for (int r = 0; r < rowCount; ++r) area.add(cellIndex(r, col));
  } else if (mode == COMBO_LIGHTNING_H) {
    for (int k = 0; k < colCount; ++k) area.add(cellIndex(row, k));
  } else if (mode == COMBO_BOMB) {
    // At corner (0, 0) the nine cells shrink to the four inside the board.
    for (int r = row - 1; r <= row + 1; ++r)
      for (int k = col - 1; k <= col + 1; ++k)
        if (isInsideBoard(r, k)) area.add(cellIndex(r, k));
  } else if (c->colorIsCandy()) {
    for (int index = 0; index < rowCount * colCount; ++index) {
      Candy* p = candyAt(index);
      if (p && p != c && p->getCandyType() == c->getColorType()) area.add(index);
    }
  } else {
    return;
  }
  // Asked once before any piece is treated, since addJam in the loop would otherwise change the
  // answer for later cells.
  const bool areaJam = areaHasJam(area);
  for (int index : area) {
    const int r = index / colCount, k = index % colCount;
    // Bars are hit before the piece is looked at, so those on empty cells break as well.
    if (mode == COMBO_LIGHTNING_V) removeColZhuZi(r, k, false);
    if (mode == COMBO_LIGHTNING_H) removeRowZhuZi(r, k, false);
    Candy* p = candyAt(index);
    if (p && !(mode == COMBO_BOMB && p == c)) treatAreaPiece(c, p, areaJam);
  }
}

void GamePlayLayer::treatAreaPiece(Candy* firing, Candy* p, bool areaJam) {
  if (p->isCandy() && p != firing) {
    if (areaJam) addJam(p->getRow(), p->getCol());
    if (p->getCandyType() == CANDY_COLOR) {
      // The colour must be set before markRemove, because markBlastArea picks its targets by it.
      p->setColorType(firing->getCandyType());  // fires on the colour of what hit it
      markRemove(p, false);
    } else if (p->getComboMode() != COMBO_NONE) {
      markRemove(p, false);
    } else if (p->getIsIceLocked()) {
      if (hitIce(p)) p->setIgnoreCheck(true);
    } else {
      // A piece already marked REMOVE_CHAIN keeps that mode; a blast does not turn it into a
      // direct removal.
      p->markNeedRemove(p->getRemoveMode() == REMOVE_CHAIN ? REMOVE_CHAIN : REMOVE_DIRECT);
    }
    return;
  }
  if (p->getIsBrickHold()) {
    hitBrick(p);
  } else if (p->isDessert()) {
    hitDessert(p);
  } else if (p->getIsIceLocked() && isBarfix(p->getCandyType())) {
    if (hitIce(p)) p->setIgnoreCheck(true);
  }
}

// Clears the special's own line and the one on either side, clipped to the board: in row 0 that
// leaves rows 0 and 1. lineSpecial must not be null.
void GamePlayLayer::markThreeHVCandy(int row, int col, Candy* lineSpecial) {
  const bool rows = lineSpecial->getComboMode() == COMBO_LIGHTNING_H;
  CellList area;
  for (int line = (rows ? row : col) - 1; line <= (rows ? row : col) + 1; ++line) {
    if (line < 0 || line >= (rows ? rowCount : colCount)) continue;
    for (int k = 0; k < (rows ? colCount : rowCount); ++k) area.add(rows ? cellIndex(line, k) : cellIndex(k, line));
  }
  const bool areaJam = areaHasJam(area);
  for (int index : area) {
    const int r = index / colCount, k = index % colCount;
    if (Candy* p = candyAt(index)) {
      if (p->isCandy()) {
        if (p->getCandyType() == CANDY_COLOR) p->setColorType(lineSpecial->getCandyType());
        if (areaJam) addJam(r, k);
        markRemove(p, true);
      } else if (p->getIsIceLocked() && isBarfix(p->getCandyType())) {
        // With iceOnly true the target cell is not used; the bar only loses a layer of ice.
        markHeti(p, BoardPos(0, 0), true);
      } else if (p->isDessert() || p->getIsBrickHold()) {
        markRemove(p, true);
      }
    }
    if (rows)
      removeRowZhuZi(r, k, false);
    else
      removeColZhuZi(r, k, false);
  }
}

void GamePlayLayer::addComboCandyMark(int index, ComboMode mode) {
  Candy* candy = candyAt(index);
  if (!candy || !candy->isCandy()) return;
  // Either line mode only asks for a line; its direction is drawn afresh.
  if (isLightning(mode)) mode = randomBelow(2) == 0 ? COMBO_LIGHTNING_H : COMBO_LIGHTNING_V;
  candy->setComboMode(mode);
  candy->setComboPlaying(true);
  if (mode == COMBO_BOMB) candy->playBombBlink();
}

void GamePlayLayer::addCandyMark(int index) {
  Candy* candy = candyAt(index);
  if (!candy || !candy->isCandy()) return;
  candy->setComboMode(randomBelow(2) == 0 ? COMBO_LIGHTNING_H : COMBO_LIGHTNING_V);
}

// The removal pass: marks become removals. Cell by cell it peels the
// floors, ice, bricks, desserts and bars the removal touches, counts goals
// and scores; the pieces that go, and the obstacles broken through, leave
// their cells empty for the fall.
#include "board/Board.h"
#include "node/PieceGoals.h"

bool Board::removalPass() {
  bool removed = false;
  std::array<int, kCells> leaving;
  int leavingCount = 0;
  for (int index = 0; index < kCells; ++index) {
    Piece& c = cells[size_t(index)];
    if (!c.present()) continue;
    const BoardPos cell = cellPos(index);
    if (c.removeItem) {
      c.removeItem = false;
      if (floors[size_t(index)] > 0) {
        accomplish(GOAL_MAP_BG, 1);
        --floors[size_t(index)];
        BoardEvent event{BoardEvent::FloorHit};
        event.cell = cell;
        note(event);
      }
      // Most boards hold nothing a removal breaks beside it.
      if (c.removeMode != REMOVE_DIRECT && (anyBricks || anyDesserts || anyBars)) {
        removeBricks(index, false);
        removeDesserts(index, false);
        removeBarsBetween(index);
      }
      const GoalType goal = goalOfCandyType(c.type);
      if (targetSlot(goal)) accomplish(goal, 1);
      if (c.bubble) freeBubble(c, cell);
    }
    if (c.brickHits > 0) removeBricks(index, true);
    if (c.dessertHits > 0) removeDesserts(index, true);
    if (c.iceHit) {
      accomplish(GOAL_ICE, c.iceHits);
      ice[size_t(index)] = int8_t(std::max(0, ice[size_t(index)] - c.iceHits));
      BoardEvent event{BoardEvent::IceHit};
      event.cell = cell;
      event.amount = c.iceHits;
      note(event);
      c.iceHit = false;
      c.iceHits = 0;
    }
    if (c.needRemove) {
      const int points = 100 * (comboCount_ + 1);
      score_ += points;
      BoardEvent event{BoardEvent::Cleared};
      event.cell = cell;
      event.points = points;
      event.type = c.type;
      event.mode = c.combo;
      note(event);
      if (c.combo == COMBO_BOMB)
        accomplish(GOAL_BOMB, 1);
      else if (isLightning(c.combo))
        accomplish(GOAL_LIGHTNING, 1);
      else if (c.type == CANDY_COLOR)
        accomplish(GOAL_COLOR, 1);
      leaving[size_t(leavingCount++)] = index;
      removed = true;
    }
    if (c.combo == COMBO_COLOR) {
      c.combo = COMBO_NONE;
      c.type = CANDY_COLOR;
    }
    if (c.type == CANDY_CAKE && !c.needRemove && boxCake(index)) leaving[size_t(leavingCount++)] = index;
  }
  // A colour candy's sweep lands while this pass's pieces are still leaving.
  if (convertingCount > 0) landConversions();
  for (int k = 0; k < leavingCount; ++k) cells[size_t(leaving[size_t(k)])] = Piece();
  if (freeing.any()) {
    for (int index = 0; index < kCells; ++index)
      if (freeing[size_t(index)]) cells[size_t(index)] = Piece();
    freeing.reset();
  }
  return removed;
}

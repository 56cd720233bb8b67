/*
 * Shows a floor tile and wears it down hit by hit. The type selects the picture, the break effect
 * and the goal, so those three change together when a hit changes it. A layered floor steps down
 * one id per hit, and other tiles end on their first.
 */
#include "node/GridBg.h"

#include "node/BoardGeometry.h"
#include "node/EffectLayout.h"
#include "node/PieceGoals.h"

namespace {

const char* floorPicture(int type) {
  switch (type) {
    case MAP_BG_1: return "grid/map_bg1.png";
    case MAP_BG_2: return "grid/map_bg2.png";
    case MAP_BG_3: return "grid/map_bg3.png";
    case MAP_ICE_1:
    case MAP_ICE_2:
    case MAP_ICE_3: return "grid/ice_bg.png";
    case MAP_JAM: return "game/jam.png";
    default: return "grid/blank.png";
  }
}

}  // namespace

engine::RefPtr<GridBg> GridBg::createGridBg(int row, int col, MapType type) {
  auto tile = engine::RefPtr<GridBg>::adopt(new GridBg());
  return tile->initGridBg(row, col, type) ? tile : nullptr;
}

bool GridBg::initGridBg(int cellRow, int cellCol, MapType type) {
  row = cellRow;
  col = cellCol;
  gridBgType = type;
  initWithFile(floorPicture(type));
  gridBgPosition = cellCentre(row, col);
  return true;
}

void GridBg::doRemoveAction() {
  playRemoveEffect();
  // MAP_BG_3 (4) goes to 3, then 2. MAP_BG_1 is left out because the id below it is no floor
  // layer; it drops to MAP_NONE, with the sprite's picture left as it was.
  if (gridBgType == MAP_BG_3 || gridBgType == MAP_BG_2) {
    gridBgType = MapType(gridBgType - 1);
    setTexture(floorPicture(gridBgType));
    return;
  }
  gridBgType = MAP_NONE;
}

void GridBg::playRemoveEffect() {
  auto play = [this](const char* file) { addEffectLayout(file, this, getParent(), gridBgPosition, 7); };
  switch (gridBgType) {
    case MAP_BG_1: play("game/break1_1.ccbi"); break;
    case MAP_BG_2: play("game/break1_2.ccbi"); break;
    // The top layer breaks with three effects started together at the same spot.
    case MAP_BG_3:
      play("game/break1_3_1.ccbi");
      play("game/break1_3_2.ccbi");
      play("game/break1_3_3.ccbi");
      break;
    case MAP_ICE_1:
    case MAP_ICE_2:
    case MAP_ICE_3: play("game/break_chocolate.ccbi"); break;
    default: break;  // jam never goes
  }
}

GoalType GridBg::getGoalType() const { return goalOfGridBgType(gridBgType); }

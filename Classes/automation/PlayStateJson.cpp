/*
 * Copies the play layer's flags, counters, goals, cells and board pieces into one JSON object. It
 * reads the layer through a const reference and changes nothing, so a script can ask for the state
 * in the middle of a turn. Enum values are written as plain integers, so renumbering an enum
 * changes what scripts compare against.
 */
#include "automation/PlayStateJson.h"

#include "layer/GamePlayLayer.h"

using nlohmann::json;

namespace {

json cellJson(const Candy* c) {
  // An empty cell becomes JSON null instead of being skipped, so the cells after it keep their
  // column index.
  if (!c) return nullptr;
  return {{"type", int(c->getCandyType())},      {"comboMode", int(c->getComboMode())},
          {"colorType", int(c->getColorType())}, {"ice", c->iceLayerCount},
          {"iceLocked", c->getIsIceLocked()},    {"brick", c->brickLayerCount},
          {"dessert", c->dessertLayerCount},     {"bubble", c->getIsBubbleCandy()}};
}

// Adds to `out` without clearing it, so several lists can share one array. The caller supplies
// `typeOf` because elements and floor pieces name their type getter differently.
template <class Piece, class TypeOf>
void appendPieces(json& out, const std::vector<engine::RefPtr<Piece>>& list, TypeOf typeOf) {
  for (const auto& piece : list)
    out.push_back({{"row", piece->getRow()}, {"col", piece->getCol()}, {"type", int(typeOf(*piece))}});
}

}  // namespace

json playStateJson(const GamePlayLayer& play) {
  json goals = json::array();
  for (const auto& [slot, goal] : play.goalInfos) {
    // Unused slots are left out, so a goal's place in the array need not equal its slot; the
    // "slot" field tells which one it is.
    if (goal.goalType == GOAL_NONE) continue;
    goals.push_back({{"slot", slot},
                     {"goalType", goal.goalType},
                     {"goalCount", goal.goalCount},
                     {"finishCount", goal.finishCount},
                     {"flyCount", goal.flyCount}});
  }
  // Rows are the outer array and columns the inner one: grid[2][3] is the cell in row 2, column 3,
  // both counted from zero.
  json grid = json::array();
  for (int row = 0; row < play.rowCount; ++row) {
    json cells = json::array();
    for (int col = 0; col < play.colCount; ++col) cells.push_back(cellJson(play.getCandyByRowCol(row, col)));
    grid.push_back(cells);
  }
  json elements = json::array(), gridBgs = json::array();
  auto elementType = [](const Element& e) { return e.getElementType(); };
  auto floorType = [](const GridBg& g) { return g.getGridBgType(); };
  // The pieces of the four lists follow one another in this order, so an index into "elements"
  // shifts when an earlier list grows or shrinks.
  for (const auto* list : {&play.iceList, &play.brickList, &play.zhuziList, &play.cakeBoxList})
    appendPieces(elements, *list, elementType);
  for (const auto* list : {&play.mapBgList, &play.jamList, &play.iceBgList}) appendPieces(gridBgs, *list, floorType);
  return {{"levelId", play.levelId},
          {"stepCount", play.stepCount()},
          {"score", play.score()},
          {"starCount", play.starCount()},
          {"comboCount", play.comboCount()},
          {"canTouch", play.canTouch()},
          {"hasSwapped", play.hasSwapped()},
          {"needAnimationCheck", play.needAnimationCheck()},
          {"needFill", play.needFill()},
          {"propPlaying", play.propPlaying()},
          {"isVerticalSwap", play.isVerticalSwap()},
          {"outOfMoveOpen", play.outOfMoveOpen()},
          {"levelCompleted", play.levelCompleted()},
          {"refreshing", play.refreshing()},
          {"superStarHint", play.superStarHint()},
          {"resultOpen", play.resultOpen()},
          {"superStarActive", play.superStarActive()},
          {"superStarStep", play.superStarStep()},
          {"superStarSkip", play.superStarSkip()},
          {"toolSelected", play.toolSelected()},
          {"selectedTool", int(play.selectedTool())},
          {"tutorial", play.newComerHelp != nullptr},
          {"goals", goals},
          {"grid", grid},
          {"elements", elements},
          {"gridBgs", gridBgs}};
}

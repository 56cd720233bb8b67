/*
 * Turns a level's tile map and catalogue entry into a BoardLevel. Named map layers go through
 * readTiles into the board's fields, then the drop rules, refill types, moves and goals are copied
 * from DataHandle. Without a map the result is empty and DataHandle is not asked.
 */
#include "layer/LevelBoardReader.h"

#include "data/DataHandle.h"
#include "layer/PlayableLevel.h"

namespace {

BoardLevel::Layer readTiles(const engine::TileMap& map, const char* name) {
  BoardLevel::Layer tiles{};
  const engine::TileLayer* layer = map.getLayer(name);
  if (!layer) return tiles;
  for (int row = 0; row < kBoardRows; ++row)
    for (int col = 0; col < kBoardCols; ++col) {
      // Rows are mirrored: on a board of 9 rows, board row 0 would read map row 8.
      const uint32_t gid = layer->tileGIDAt(col, kBoardRows - 1 - row);
      // An id too large for an int becomes 0, as in a missing layer.
      tiles[size_t(cellIndex(row, col))] = gid > uint32_t(INT32_MAX) ? 0 : int(gid);
    }
  return tiles;
}

}  // namespace

std::optional<BoardLevel> readBoardLevel(int level) {
  engine::RefPtr<engine::TileMap> map = readLevelMap(level);
  if (!map) return std::nullopt;
  BoardLevel board;
  board.shape = readTiles(*map, "color");
  board.floor = readTiles(*map, "bg");
  board.ice = readTiles(*map, "obstacle");
  board.brick = readTiles(*map, "element");
  board.bars = readTiles(*map, "slide");
  board.boxes = readTiles(*map, "box");
  board.candy = readTiles(*map, "candy");
  board.readDropRows();
  const DataHandle* data = DataHandle::getInstance();
  const LevelRules rules = data->getLevelRules(level);
  for (int kind = 0; kind < 3; ++kind) board.dropColumns[kind] = rules.dropColumns[kind];
  board.isDrop = rules.isDrop;
  board.randomTypes = rules.randomTypes;
  const LevelInfo& info = data->getLevelInfo(level);
  board.moves = info.stepCount;
  board.bonus = info.isSuperStarTime == 1;
  // Slots count from 1 and the array from 0, so slot 4 fills goals[3].
  for (int slot = 1; slot <= 4; ++slot)
    board.goals[size_t(slot - 1)] = {GoalType(info.taskType(slot)), info.taskCount(slot)};
  return board;
}

#include "board/BoardLevel.h"

#include <algorithm>

namespace {
bool anyTile(const BoardLevel::Layer& layer) {
  return std::any_of(layer.begin(), layer.end(), [](int id) { return id != 0; });
}
}  // namespace

std::string BoardLevel::missingRule() const {
  if (anyTile(brick)) return "bricks";
  if (anyTile(bars)) return "bars";
  if (std::find(floor.begin(), floor.end(), int(MAP_JAM)) != floor.end()) return "jam";
  for (int id : candy) {
    if (id >= MAP_DESSERT_1 && id <= MAP_DESSERT_3) return "desserts";
  }
  for (const auto& [type, count] : goals) {
    if (type == GOAL_JAM || type == GOAL_DESSERT || type == GOAL_BRICK || type == GOAL_ZHUZI) return "its goals";
  }
  return "";
}

void BoardLevel::readDropRows() {
  dropRow.fill(-1);
  for (int col = 0; col < kBoardCols; ++col)
    for (int row = 0; row < kBoardRows; ++row)
      if (inShape(row, col)) dropRow[size_t(col)] = row;
}

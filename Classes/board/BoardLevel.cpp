#include "board/BoardLevel.h"

#include <algorithm>

namespace {
bool anyTile(const BoardLevel::Layer& layer) {
  return std::any_of(layer.begin(), layer.end(), [](int id) { return id != 0; });
}
}  // namespace

std::string BoardLevel::missingRule() const {
  if (anyTile(boxes)) return "cake boxes";
  for (int id : candy) {
    if (id == MAP_CAKE) return "cakes";
    if (id == MAP_BUBBLE) return "bubbles";
    if (id == MAP_BARFIX_1 || id == MAP_BARFIX_2) return "merge pieces";
  }
  for (const auto& [type, count] : goals) {
    if (type == GOAL_CAKE || type == GOAL_BUBBLE || type == GOAL_BARFIX) return "its goals";
  }
  return "";
}

void BoardLevel::readDropRows() {
  dropRow.fill(-1);
  for (int col = 0; col < kBoardCols; ++col)
    for (int row = 0; row < kBoardRows; ++row)
      if (inShape(row, col)) dropRow[size_t(col)] = row;
}

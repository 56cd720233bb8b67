#pragma once
// A level as the board needs it, as plain data: the tile ids of its map's
// layers by cell (index row * 9 + col, row 0 at the bottom), each column's
// top cell, and the catalogue's moves, goals, refill types and drop rules.
// The game's readers fill it (LevelBoardReader); tests write it by hand.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "node/BoardGeometry.h"
#include "node/BoardTypes.h"

struct BoardLevel {
  using Layer = std::array<int, kBoardRows * kBoardCols>;
  Layer shape{};  // the "color" layer: non-zero where the board has a cell
  Layer floor{}, ice{}, brick{}, bars{}, boxes{}, candy{};
  // Each column's top cell, where new candies enter; -1 for a column without cells.
  std::array<int, kBoardCols> dropRow{};
  // Bit n for column number n (1-based): new candies, bubbles, cakes.
  uint32_t dropColumns[3] = {0, 0, 0};
  bool isDrop = false;  // candies fall through the holes of the shape
  std::vector<CandyType> randomTypes;
  int moves = 0;
  bool bonus = false;
  std::array<std::pair<GoalType, int>, 4> goals{};  // (type, count) of slots 1 - 4

  bool entersAt(int col) const { return dropColumns[0] >> (col + 1) & 1u; }
  // Where new candies may come in bubbles or as cakes, and the boxes that take cakes.
  bool bubblesEnterAt(int col) const { return dropColumns[1] >> (col + 1) & 1u; }
  bool cakesEnterAt(int col) const { return dropColumns[2] >> (col + 1) & 1u; }
  bool isCakeBox(int index) const { return boxes[size_t(index)] == MAP_CAKE_BOX; }
  bool inShape(int row, int col) const { return isInsideBoard(row, col) && shape[size_t(cellIndex(row, col))] != 0; }
  // The first rule the level needs that the board does not rule yet, or "".
  std::string missingRule() const;
  // Each column's top cell, from the shape.
  void readDropRows();
};

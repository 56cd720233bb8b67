#pragma once
// Cells of the board: (row, col) with row 0 at the bottom, 84 x 84 units
// each in the board node's space, at most 9 x 9 of them.
#include <utility>

#include "engine/base/Geometry.h"

using BoardPos = std::pair<int, int>;  // (row, col)

constexpr int kBoardRows = 9;
constexpr int kBoardCols = 9;
constexpr float kCellSize = 84.0f;
// The board's centre, as shares of the play screen's width and height.
constexpr float kBoardCentreX = 0.5f;
constexpr float kBoardCentreY = 0.47f;

constexpr bool isInsideBoard(int row, int col) { return row >= 0 && row < kBoardRows && col >= 0 && col < kBoardCols; }
constexpr int cellIndex(int row, int col) { return row * kBoardCols + col; }
inline BoardPos cellPos(int index) { return BoardPos(index / kBoardCols, index % kBoardCols); }

inline engine::Vec2 cellCentre(int row, int col) {
  return engine::Vec2((float(col) + 0.5f) * kCellSize, (float(row) + 0.5f) * kCellSize);
}

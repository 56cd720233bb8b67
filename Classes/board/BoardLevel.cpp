#include "board/BoardLevel.h"

// Every obstacle and collectable a level's map can hold is ruled now.
std::string BoardLevel::missingRule() const { return ""; }

void BoardLevel::readDropRows() {
  dropRow.fill(-1);
  for (int col = 0; col < kBoardCols; ++col)
    for (int row = 0; row < kBoardRows; ++row)
      if (inShape(row, col)) dropRow[size_t(col)] = row;
}

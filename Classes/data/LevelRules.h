#pragma once
// What the board asks of its level's catalogue entry while it settles,
// answered once when the level starts: which columns feed new candies,
// bubbles and cakes, whether candies fall through holes, and the types a
// refill draws from. The catalogue does not change during a level.
#include <cstdint>
#include <vector>

#include "node/BoardTypes.h"

struct LevelRules {
  // kind 1: "dropCols", 2: "bubbleDropCols", 3: "cakeDropCols"; `col` is 0-based.
  bool isDropWithCol(int kind, int col) const {
    const int number = col + 1;
    return kind >= 1 && kind <= 3 && number >= 0 && number < 32 && (dropColumns[kind - 1] >> number & 1u);
  }
  // A random refill type; the draw DataHandle::randomCandyType makes with nothing excluded.
  CandyType randomCandyType() const;

  // Bit n stands for the number n in the level's comma list.
  uint32_t dropColumns[3] = {0, 0, 0};
  bool isDrop = false;
  std::vector<CandyType> randomTypes;
};

#include "data/LevelRules.h"

#include "app/GameRandom.h"

#include <cstdlib>

CandyType LevelRules::randomCandyType() const {
  if (randomTypes.empty()) return CANDY_1;
  return randomTypes[size_t(randomBelow(int(randomTypes.size())))];
}

/*
 * Picks a refill candy by random index, or CANDY_1 if the list is empty.
 */
#include "data/LevelRules.h"

#include <cstdlib>

#include "app/GameRandom.h"

CandyType LevelRules::randomCandyType() const {
  if (randomTypes.empty()) return CANDY_1;
  return randomTypes[size_t(randomBelow(int(randomTypes.size())))];
}

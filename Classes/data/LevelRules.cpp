/*
 * Draws a refill candy evenly by index, so a type listed twice comes up twice as often; an empty
 * list gives CANDY_1.
 */
#include "data/LevelRules.h"

#include <cstdlib>

CandyType LevelRules::randomCandyType() const {
  if (randomTypes.empty()) return CANDY_1;
  return randomTypes[size_t(lrand48() % long(randomTypes.size()))];
}

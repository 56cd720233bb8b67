#pragma once
// Turns a recipe into what the game reads: the level's map layers and its
// catalogue record. Defaults are filled in here; a recipe that asks for the
// impossible (a piece off the board, a goal with nothing to count) throws
// std::invalid_argument naming the level.
#include "LevelMap.h"
#include "Recipe.h"
#include "data/LevelInfo.h"

namespace levelgen {

struct CookedLevel {
  int number = 0;
  std::string name;
  LevelMap map;
  LevelInfo info;
};

CookedLevel cook(const Recipe& recipe);

// A level whose map a designer made by hand: the recipe's play settings on
// the file's board. Goal counts and entry columns that the recipe leaves to
// the map are taken from this one, and nothing is filled in. A board that
// breaks the rules is cooked as it is, for `lintLevel` to name its faults.
CookedLevel cookOnMap(const Recipe& recipe, const LevelMap& handMade);

}  // namespace levelgen

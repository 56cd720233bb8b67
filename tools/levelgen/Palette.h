#pragma once
// Names for the six candy colours as the recipes use them (the art digits of
// `Recipe::pieces` are the same numbers).
#include "node/BoardTypes.h"

namespace levelgen {

enum Colour : int { kYellow = 1, kRed = 2, kBrown = 3, kPurple = 4, kBlue = 5, kGreen = 6 };

constexpr GoalType collect(Colour colour) { return GoalType(GOAL_CANDY_1 + colour - 1); }

}  // namespace levelgen

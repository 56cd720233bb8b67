#pragma once
// The goal that removing or hitting a piece advances, by the piece's type.
// The piece classes answer getGoalType through these.
#include "node/BoardTypes.h"

GoalType goalOfCandyType(int candyType);
GoalType goalOfElementType(int mapType);
// Jam (30) counts for no goal here: jam goals are counted where jam spreads.
GoalType goalOfGridBgType(int mapType);

#pragma once
// The pictures of a goal kind: large on goal panels, small in goal lists.
// Empty text for GOAL_NONE and unknown kinds.
#include <string>

#include "node/BoardTypes.h"

std::string goalLargePicture(int goalType);
std::string goalSmallPicture(int goalType);
// The two combo goals have wider pictures; the texts beside them move aside.
bool hasWideGoalPicture(int goalType);

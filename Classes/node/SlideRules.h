#pragma once
// Where a swipe from a cell leads and when a bar on the facing edges blocks it.
#include "node/BoardTypes.h"

struct SlideStep {
  int row = 0;
  int col = 0;
};

// The offset to the neighbour; (0, 0) for SLIDE_NONE and any other value.
SlideStep slideStep(int direction);

// `cellBar` and `neighbourBar` are the bar tiles (31 - 34, or 0) of the two
// cells. Only the two edges facing each other matter.
bool isSlideBlocked(int direction, int cellBar, int neighbourBar);

#pragma once
// The analytics name of a prop ("ChuiZi", ...); empty for TOOL_NONE and unknown values.
#include "node/BoardTypes.h"

const char* toolAnalyticsName(int toolType);

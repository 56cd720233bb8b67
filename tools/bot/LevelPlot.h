#pragma once
// The level report's picture: the win rate and the three-star rate of the
// won games by level, the chapters marked, the levels not played shaded.
#include <string>
#include <vector>

#include "LevelReport.h"

// False when the PNG could not be written.
bool writeLevelPlot(const std::string& path, const std::vector<LevelReportEntry>& entries);

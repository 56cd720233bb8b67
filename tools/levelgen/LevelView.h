#pragma once
// Text views for review: one level's layers as grids side by side, and the
// whole progression as one line per level.
#include <string>
#include <vector>

#include "Cook.h"

namespace levelgen {

std::string showLevel(const CookedLevel& level);
std::string summaryTable(const std::vector<CookedLevel>& levels);

}  // namespace levelgen

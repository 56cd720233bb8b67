#pragma once
// The level catalogue as an XML property list: one dictionary per level under
// its decimal number, every field written out (lists as text, flags as 0 / 1),
// each entry headed by a comment with the level's name.
#include <string>
#include <vector>

#include "Cook.h"

namespace levelgen {

std::string writeCatalogue(const std::vector<CookedLevel>& levels);

}  // namespace levelgen

#pragma once
// A level map as a TMX document: orthogonal, 9 x 9 tiles of 84 x 84, one
// embedded tile set whose 36 tiles are numbered as MapType (first gid 1), and
// the seven layers as CSV so that a review diff shows the cells that changed.
#include <string>

#include "Cook.h"

namespace levelgen {

std::string writeTmx(const CookedLevel& level);

}  // namespace levelgen

#pragma once
// The rules every level map keeps together with its catalogue record,
// whether levelgen wrote it or a designer drew it in Tiled: the map is what
// the game reads (size, one tile set from id 1, the seven layers, only the
// tiles each layer takes), every piece lies where it can play, each goal can
// be reached with what the board holds and what the entry columns bring in,
// and the colour list leaves the opening fill a colour at every cell.
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "engine/io/TileMap.h"

namespace levelgen {

// One line per fault: "FILE: where: what is wrong". Empty when the level keeps every rule.
std::vector<std::string> lintLevel(const std::string& file, const engine::TileMap& map, const LevelInfo& info);

}  // namespace levelgen

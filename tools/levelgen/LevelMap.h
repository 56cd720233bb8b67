#pragma once
// The seven tile layers of one level map, addressed by board cell. The map
// file stores row 8 at its top (tile y = 8 - row); the writer turns them round.
#include <array>
#include <string>

#include "Cells.h"
#include "node/BoardTypes.h"

namespace levelgen {

using Layer = std::array<std::array<int, kSide>, kSide>;  // [row][col], tile ids

struct LevelMap {
  Layer color{};
  Layer bg{};
  Layer element{};
  Layer obstacle{};
  Layer slide{};
  Layer box{};
  Layer candy{};
};

// The layers with their names as the game asks for them, in file order:
// the order the game draws them in, so that Tiled stacks them alike.
struct NamedLayer {
  const char* name;
  Layer LevelMap::*layer;
};
inline constexpr std::array<NamedLayer, 7> kLayers = {{{"color", &LevelMap::color},
                                                       {"bg", &LevelMap::bg},
                                                       {"candy", &LevelMap::candy},
                                                       {"element", &LevelMap::element},
                                                       {"obstacle", &LevelMap::obstacle},
                                                       {"slide", &LevelMap::slide},
                                                       {"box", &LevelMap::box}}};

}  // namespace levelgen

#pragma once
// A tileset as the map names it: its first GID and tile geometry. An external
// tileset (.tsx) is kept by reference; its file is not read.
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

struct TileSet {
  std::string name;
  uint32_t firstGid = 1;
  std::string source;  // the external .tsx, empty when embedded
  std::string image;   // the tile sheet, as written in the file
  Size tileSize;
  int tileCount = 0;
  int columns = 0;
};

}  // namespace engine

#pragma once
// A committed level map, read with the game's own map reader. A designer
// takes a map over from its recipe by setting the map property "handmade"
// to true in Tiled; levelgen then keeps the file as it is and reads the
// level's board from it.
#include <filesystem>
#include <string>

#include "LevelMap.h"
#include "engine/io/TileMap.h"

namespace levelgen {

// "MissionData/level_N.tmx", as the game names it.
std::string mapName(int level);
// The same inside a content folder.
std::filesystem::path mapPath(const std::filesystem::path& contentDir, int level);

// Null (with an error line naming the file and the fault) when it cannot be read.
engine::RefPtr<engine::TileMap> readMapFile(const std::filesystem::path& path);

bool isHandMade(const engine::TileMap& map);

// The seven layers by board cell; a missing layer, and tiles outside 9 x 9, are left out.
LevelMap layersOf(const engine::TileMap& map);

}  // namespace levelgen

/*
 * Finds, reads and unpacks the map file of a level. A path built from the level number is read
 * whole into memory and parsed, and the parsed map's named layers are then copied into board grids
 * with row 0 at the bottom.
 */
#include "MapFile.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace levelgen {

std::string mapName(int level) { return "MissionData/level_" + std::to_string(level) + ".tmx"; }

fs::path mapPath(const fs::path& contentDir, int level) { return contentDir / mapName(level); }

engine::RefPtr<engine::TileMap> readMapFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::logError("levelgen: %s: cannot be read", path.string().c_str());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return engine::TileMap::createWithXML(text.str(), path.string());
}

// Only the exact text "true" counts; "True" or "1" does not.
bool isHandMade(const engine::TileMap& map) { return map.getProperty("handmade") == "true"; }

LevelMap layersOf(const engine::TileMap& map) {
  LevelMap cells;
  for (const NamedLayer& named : kLayers) {
    const engine::TileLayer* layer = map.getLayer(named.name);
    // A missing layer keeps the cells LevelMap starts with and raises no error here; the linter
    // reports it.
    if (!layer) continue;
    for (int row = 0; row < kSide; ++row)
      for (int col = 0; col < kSide; ++col) {
        // The file's y runs downward; the reader has taken the flip flags off.
        (cells.*named.layer)[size_t(row)][size_t(col)] = int(layer->tileGIDAt(col, kSide - 1 - row));
      }
  }
  return cells;
}

}  // namespace levelgen

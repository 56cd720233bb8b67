/*
 * Decides whether a level can be entered, from its catalogue entry and its map file. canPlayLevel
 * checks the entry first, then has readLevelMap load the map and look for a filled cell.
 */
#include "layer/PlayableLevel.h"

#include <cstdint>
#include <cstdio>

#include "data/DataHandle.h"
#include "engine/base/Log.h"

namespace {

// Tile id 0 marks an empty place, so the first other id settles it.
bool hasAnyTile(const engine::TileLayer& layer) {
  for (uint32_t gid : layer.getTiles())
    if (gid != 0) return true;
  return false;
}

}  // namespace

std::string levelMapFile(int level) {
  char path[64];
  std::snprintf(path, sizeof path, "MissionData/level_%d.tmx", level);
  return path;
}

engine::RefPtr<engine::TileMap> readLevelMap(int level) {
  const std::string path = levelMapFile(level);
  engine::RefPtr<engine::TileMap> map = engine::TileMap::create(path);  // a missing or malformed file reports itself
  if (!map) return nullptr;
  const engine::TileLayer* color = map->getLayer("color");
  if (color && hasAnyTile(*color)) return map;
  engine::logError("%s: %s; the level has no board", path.c_str(),
                   color ? "no board cell in its \"color\" layer" : "no \"color\" layer");
  return nullptr;
}

bool canPlayLevel(int level) {
  const DataHandle* data = DataHandle::getInstance();
  const char* fault = nullptr;
  // The range test must come first, since the next two look the level up in the catalogue. Only
  // the first fault found is logged.
  if (level < 1 || level > DataHandle::kLevelCount)
    fault = "is not a level";
  else if (data->getLevelInfo(level).stepCount < 1)
    fault = "has no moves (\"stepCount\" below 1)";
  else if (data->getLevelRandomTypes(level).empty())
    fault = "names no candy type to draw";
  if (fault) {
    engine::logError("%s: level %d %s; it cannot be played", DataHandle::kCatalogueFile, level, fault);
    return false;
  }
  // The map is loaded only for the verdict and released on return.
  return readLevelMap(level) != nullptr;
}

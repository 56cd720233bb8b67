#pragma once
// What levelgen does to a content folder (the game's content/): write its
// level maps and catalogue, compare them, check every map against the level
// rules, and write or compare the maps' tile set picture. Maps a designer
// marked hand-made are read, never written. Each returns the command's exit
// code and says what it found on stdout (done) or stderr (faults).
#include <filesystem>
#include <map>
#include <vector>

#include "Cook.h"
#include "engine/io/TileMap.h"

namespace levelgen {

// Every level cooked as the folder has it: from its recipe, or on its map
// where a designer marked that map hand-made.
struct Levels {
  std::vector<CookedLevel> cooked;                          // level N at N - 1
  std::map<int, engine::RefPtr<engine::TileMap>> handMade;  // by level number
};

// Throws when a map that is there cannot be read: whether it is hand-made is then unknown.
Levels cookAll(const std::filesystem::path& contentDir);

int writeAll(const std::filesystem::path& contentDir);
int checkAll(const std::filesystem::path& contentDir);
int lintAll(const std::filesystem::path& contentDir);
int writeTileSetPicture(const std::filesystem::path& assetsDir, const std::filesystem::path& contentDir);
int checkTileSetPicture(const std::filesystem::path& assetsDir, const std::filesystem::path& contentDir);

}  // namespace levelgen

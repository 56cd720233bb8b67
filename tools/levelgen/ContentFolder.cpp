/*
 * Cooks the whole book against a content folder, then writes, compares or checks the result. The
 * write, compare and lint commands start from cookAll, which decides for each level whether its
 * map comes from the recipe or from a designer's file. Writing and comparing share one render
 * step, so a folder just written compares equal as long as recipes and hand-made maps stay the
 * same. The tile set picture is handled apart from the levels, from the assets folder.
 */
#include "ContentFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Book.h"
#include "CatalogueWriter.h"
#include "Lint.h"
#include "MapFile.h"
#include "TileSetPicture.h"
#include "TmxWriter.h"

namespace fs = std::filesystem;

namespace levelgen {
namespace {

fs::path tileSetPath(const fs::path& root) { return root / "MissionData" / kTileSetPicture; }

// Relative path -> file text, for every file levelgen writes.
std::map<std::string, std::string> render(const Levels& levels) {
  std::map<std::string, std::string> files;
  // Leaving hand-made maps out here is what keeps writeAll from overwriting them and checkAll from
  // comparing them with a recipe. Their records still go into the catalogue below.
  for (const CookedLevel& level : levels.cooked)
    if (!levels.handMade.count(level.number)) files[mapName(level.number)] = writeTmx(level);
  files["data/MissionData.plist"] = writeCatalogue(levels.cooked);
  return files;
}

std::string readFile(const fs::path& path) {
  // Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
  // cannot be opened gives an empty text.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The faults of the hand-made maps, printed; their number.
int lintHandMade(const fs::path& root, const Levels& levels) {
  int faults = 0;
  // The index relies on the book listing levels 1, 2, 3 and so on without gaps.
  for (const auto& [number, map] : levels.handMade)
    for (const std::string& fault :
         lintLevel(mapPath(root, number).string(), *map, levels.cooked[size_t(number - 1)].info)) {
      std::fprintf(stderr, "levelgen: %s\n", fault.c_str());
      ++faults;
    }
  return faults;
}

std::string handMadeNote(const Levels& levels) {
  if (levels.handMade.empty()) return "";
  std::string note = ", kept hand-made";
  // The map is sorted by number, so levels 40 and 12 read as ", kept hand-made 12 40".
  for (const auto& entry : levels.handMade) note += " " + std::to_string(entry.first);
  return note;
}

}  // namespace

Levels cookAll(const fs::path& contentDir) {
  Levels levels;
  const Book book = allLevels();
  for (const Recipe& recipe : book.recipes()) {
    const fs::path path = mapPath(contentDir, recipe.number);
    engine::RefPtr<engine::TileMap> map;
    // Stop here instead of cooking from the recipe, because writeAll would then replace a map that
    // may be a designer's work.
    if (fs::exists(path) && !(map = readMapFile(path)))
      throw std::runtime_error(path.string() + " cannot be read, so it may be hand-made: mend it or remove it");
    if (map && isHandMade(*map)) {
      levels.cooked.push_back(cookOnMap(recipe, layersOf(*map)));
      levels.handMade[recipe.number] = map;
    } else if (map) {
      // A map without the hand-made mark only shows that the file exists; its tiles are not used.
      levels.cooked.push_back(cook(recipe));
    } else {
      // A recipe trimmed to its play settings has lost its hand-made map.
      try {
        levels.cooked.push_back(cook(recipe));
      } catch (const std::invalid_argument& fault) {
        throw std::runtime_error(std::string(fault.what()) + "; and " + path.string() +
                                 " is missing: a hand-made map?");
      }
    }
  }
  return levels;
}

int writeAll(const fs::path& root) {
  const Levels levels = cookAll(root);
  const std::map<std::string, std::string> files = render(levels);
  for (const auto& [name, text] : files) {
    const fs::path path = root / name;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    // The first failure ends the run, and the files written before it stay in place.
    if (!out) {
      std::fprintf(stderr, "levelgen: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  std::printf("levelgen: wrote %zu files under %s%s\n", files.size(), root.string().c_str(),
              handMadeNote(levels).c_str());
  // Faults in hand-made maps do not hold back the writing, but they still make the exit code 1.
  return lintHandMade(root, levels) ? 1 : 0;
}

int checkAll(const fs::path& root) {
  const Levels levels = cookAll(root);
  const std::map<std::string, std::string> files = render(levels);
  int faults = 0;
  for (const auto& [name, text] : files) {
    const fs::path path = root / name;
    if (!fs::exists(path)) {
      std::fprintf(stderr, "levelgen: %s is missing\n", name.c_str());
      ++faults;
    } else if (readFile(path) != text) {
      std::fprintf(stderr, "levelgen: %s differs from its recipe\n", name.c_str());
      ++faults;
    }
  }
  // Iterating a directory that does not exist would throw, and its missing files are already
  // counted above.
  if (fs::is_directory(root / "MissionData")) {
    std::set<std::string> owned;
    for (const auto& entry : files) owned.insert(entry.first);
    // render leaves these out, so without this line each hand-made map would be reported as a
    // stray.
    for (const auto& entry : levels.handMade) owned.insert(mapName(entry.first));
    for (const auto& entry : fs::directory_iterator(root / "MissionData")) {
      const std::string name = "MissionData/" + entry.path().filename().string();
      if (entry.path().extension() == ".tmx" && !owned.count(name)) {
        std::fprintf(stderr, "levelgen: %s belongs to no recipe\n", name.c_str());
        ++faults;
      }
    }
  }
  // Printed before the hand-made faults are added, since running levelgen again cannot mend those.
  if (faults) std::fprintf(stderr, "levelgen: re-run `levelgen --out %s` and commit\n", root.string().c_str());
  faults += lintHandMade(root, levels);
  return faults ? 1 : 0;
}

int lintAll(const fs::path& root) {
  const Levels levels = cookAll(root);
  int faults = 0;
  for (const CookedLevel& level : levels.cooked) {
    const fs::path path = mapPath(root, level.number);
    // Reads the maps back from disk, generated ones too, so the rules are checked on the files
    // themselves and not on the cooked layers.
    const engine::RefPtr<engine::TileMap> map = readMapFile(path);
    if (!map) {
      ++faults;  // the reader has said why
      continue;
    }
    for (const std::string& fault : lintLevel(path.string(), *map, level.info)) {
      std::fprintf(stderr, "levelgen: %s\n", fault.c_str());
      ++faults;
    }
  }
  if (faults) return 1;
  std::printf("levelgen: all %zu maps keep the level rules%s\n", levels.cooked.size(), handMadeNote(levels).c_str());
  return 0;
}

int writeTileSetPicture(const fs::path& assets, const fs::path& root) {
  writeTileSet(composeTileSet(assets), tileSetPath(root));
  std::printf("levelgen: wrote %s\n", tileSetPath(root).string().c_str());
  return 0;
}

int checkTileSetPicture(const fs::path& assets, const fs::path& root) {
  // Zero means equal, a negative number means there was no usable picture to compare, and a
  // positive one counts the pixels that differ.
  const long differ = differingPixels(composeTileSet(assets), tileSetPath(root));
  if (differ == 0) return 0;
  if (differ < 0)
    std::fprintf(stderr, "levelgen: %s cannot be read or is not 504 x 504\n", tileSetPath(root).string().c_str());
  else
    std::fprintf(stderr, "levelgen: %s differs from the cooked pieces in %ld pixels\n",
                 tileSetPath(root).string().c_str(), differ);
  std::fprintf(stderr, "levelgen: re-run `levelgen --tileset %s %s` and commit\n", assets.string().c_str(),
               root.string().c_str());
  return 1;
}

}  // namespace levelgen

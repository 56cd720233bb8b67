// levelgen --out DIR | --check DIR | --lint DIR | --show N [DIR] | --summary [DIR]
//          | --tileset ASSETS DIR | --check-tileset ASSETS DIR
// Writes (or compares) DIR/MissionData/level_N.tmx and DIR/data/MissionData.plist,
// leaving alone the maps marked hand-made; checks every map against the level
// rules; composes the maps' tile set picture from the cooked pieces in ASSETS.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Book.h"
#include "ContentFolder.h"
#include "LevelView.h"

namespace fs = std::filesystem;
using namespace levelgen;

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: levelgen --out DIR | --check DIR | --lint DIR | --show LEVEL [DIR] | --summary [DIR]\n"
               "                | --tileset ASSETS DIR | --check-tileset ASSETS DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  const std::string& mode = args[0];
  // The views read hand-made maps from the content folder under the current
  // one unless told another.
  auto contentOr = [&](size_t at) { return args.size() > at ? fs::path(args[at]) : fs::path("content"); };
  try {
    if (mode == "--summary" && args.size() <= 2) {
      std::fputs(summaryTable(cookAll(contentOr(1)).cooked).c_str(), stdout);
      return 0;
    }
    if (mode == "--show" && (args.size() == 2 || args.size() == 3)) {
      const int number = std::atoi(args[1].c_str());
      if (number < 1 || number > kLevelCount) return usage();
      std::fputs(showLevel(cookAll(contentOr(2)).cooked[size_t(number - 1)]).c_str(), stdout);
      return 0;
    }
    if (args.size() == 2) {
      if (mode == "--out") return writeAll(args[1]);
      if (mode == "--check") return checkAll(args[1]);
      if (mode == "--lint") return lintAll(args[1]);
    }
    if (args.size() == 3) {
      if (mode == "--tileset") return writeTileSetPicture(args[1], args[2]);
      if (mode == "--check-tileset") return checkTileSetPicture(args[1], args[2]);
    }
    return usage();
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "levelgen: %s\n", fault.what());
    return 1;
  }
}

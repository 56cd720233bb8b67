// levelgen --out DIR | --check DIR | --show N | --summary
// Writes (or compares) DIR/MissionData/level_N.tmx and DIR/data/MissionData.plist.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Book.h"
#include "CatalogueWriter.h"
#include "Cook.h"
#include "LevelView.h"
#include "TmxWriter.h"

namespace fs = std::filesystem;
using namespace levelgen;

namespace {

// Relative path -> file text, for every file levelgen owns.
std::map<std::string, std::string> render(const std::vector<CookedLevel>& levels) {
  // Both --out and --check work from this map, so they cannot disagree on names or contents. Keys
  // use '/' and are relative to DIR.
  std::map<std::string, std::string> files;
  for (const CookedLevel& level : levels)
    files["MissionData/level_" + std::to_string(level.number) + ".tmx"] = writeTmx(level);
  files["data/MissionData.plist"] = writeCatalogue(levels);
  return files;
}

std::string readFile(const fs::path& path) {
  // Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
  // cannot be opened yields empty text and is reported as differing.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Stops at the first file that fails; those written before it stay. Files already in the folders
// but not in the map are left alone.
int writeAll(const fs::path& root, const std::map<std::string, std::string>& files) {
  for (const auto& [name, text] : files) {
    const fs::path path = root / name;
    // Does nothing if the folder exists. A failure throws and is reported by the handler in
    // `main`.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
      std::fprintf(stderr, "levelgen: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  std::printf("levelgen: wrote %zu files under %s\n", files.size(), root.string().c_str());
  return 0;
}

int checkAll(const fs::path& root, const std::map<std::string, std::string>& files) {
  // Counts faults instead of stopping, so one run lists every file that is out of step.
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
  // The loop above finds missing or changed files; this one goes the other way and finds level
  // files without a recipe. The directory test is needed because directory_iterator throws on a
  // missing folder.
  if (fs::is_directory(root / "MissionData")) {
    for (const auto& entry : fs::directory_iterator(root / "MissionData")) {
      // Built with '/' by hand so that it matches the keys made by `render`.
      const std::string name = "MissionData/" + entry.path().filename().string();
      if (entry.path().extension() == ".tmx" && !files.count(name)) {
        std::fprintf(stderr, "levelgen: %s belongs to no recipe\n", name.c_str());
        ++faults;
      }
    }
  }
  if (faults) std::fprintf(stderr, "levelgen: re-run `levelgen --out %s` and commit\n", root.string().c_str());
  return faults ? 1 : 0;
}

int usage() {
  std::fprintf(stderr, "usage: levelgen --out DIR | --check DIR | --show LEVEL | --summary\n");
  return 2;
}

}  // namespace

// Exit codes are 0 for success, 1 for a failed write, check or recipe, and 2 for wrong usage.
int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string mode = argv[1];
  try {
    const Book book = allLevels();
    std::vector<CookedLevel> levels;
    // All recipes are cooked before the mode is examined, so a recipe that throws ends every mode
    // with code 1, even --summary or --show of another level.
    for (const Recipe& recipe : book.recipes()) levels.push_back(cook(recipe));
    if (mode == "--summary" && argc == 2) {
      std::fputs(summaryTable(levels).c_str(), stdout);
      return 0;
    }
    if (argc != 3) return usage();
    if (mode == "--out") return writeAll(argv[2], render(levels));
    if (mode == "--check") return checkAll(argv[2], render(levels));
    if (mode == "--show") {
      // atoi gives 0 for text that is not a number, which the range test then turns into the usage
      // message.
      const int number = std::atoi(argv[2]);
      if (number < 1 || number > int(levels.size())) return usage();
      // Picks by position, not by the level's own number, so the book must list levels in order
      // from 1.
      std::fputs(showLevel(levels[size_t(number - 1)]).c_str(), stdout);
      return 0;
    }
    return usage();
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "levelgen: %s\n", fault.what());
    return 1;
  }
}

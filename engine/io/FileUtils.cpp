#include "engine/io/FileUtils.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::unique_ptr<FileUtils>& instance() {
  static std::unique_ptr<FileUtils> fileUtils;
  return fileUtils;
}

// Content names the formats of the original art and sound; the build cooks
// sounds to OGG and may cook pictures to either format.
struct CookedFormat {
  const char* named;
  const char* cooked;
};
// Compared exactly, case included, and in one pass: "pop.mp3" also tries "pop.ogg", and "a.jpg"
// tries "a.png" without turning back to ".jpg".
constexpr CookedFormat kCookedFormats[] = {
    {".mp3", ".ogg"}, {".m4a", ".ogg"}, {".wav", ".ogg"}, {".jpg", ".png"}, {".png", ".jpg"},
};

std::vector<std::string> candidateNames(const std::string& name) {
  std::vector<std::string> names{name};
  std::string ext = fs::path(name).extension().string();
  for (const auto& format : kCookedFormats) {
    if (ext == format.named) names.push_back(name.substr(0, name.size() - ext.size()) + format.cooked);
  }
  return names;
}

// With an error_code a path that cannot be examined counts as absent instead of throwing; a
// directory of that name is no match either.
bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// An empty name stays empty, as "/" would mean the root directory.
std::string withTrailingSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string defaultWritablePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return withTrailingSlash(xdg) + "drupelle/";
  const char* home = std::getenv("HOME");
  if (home && *home) return withTrailingSlash(home) + ".local/share/drupelle/";
  return "drupelle-data/";
}

}  // namespace

FileUtils::FileUtils() { searchPathsChanged(); }

void FileUtils::searchPathsChanged() {
  // Shared by all instances, so one made after destroyInstance() cannot repeat a number. The first
  // is 1, which leaves the 0 of an unfilled ContentFileStamp matching none.
  static uint64_t lastVersion = 0;
  searchPathsVersion_ = ++lastVersion;
}

FileUtils* FileUtils::getInstance() {
  if (!instance()) instance().reset(new FileUtils());
  return instance().get();
}

void FileUtils::destroyInstance() { instance().reset(); }

void FileUtils::addSearchPath(const std::string& dir, bool front) {
  std::string path = withTrailingSlash(dir);
  if (path.empty()) return;
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), path);
  } else {
    searchPaths_.push_back(path);
  }
  searchPathsChanged();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& dirs) {
  searchPaths_.clear();
  // For an empty `dirs` no addSearchPath() follows, and this alone tells caches that the old paths
  // are gone.
  searchPathsChanged();
  for (const auto& dir : dirs) addSearchPath(dir);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return "";
  const auto names = candidateNames(name);
  // The directory outranks the format: "pop.ogg" in the first search path wins over "pop.mp3" in
  // the second.
  auto firstExisting = [&](const std::string& dir) -> std::string {
    for (const auto& candidate : names) {
      if (isRegularFile(dir + candidate)) return dir + candidate;
    }
    return "";
  };
  if (fs::path(name).is_absolute()) return firstExisting("");
  for (const auto& dir : searchPaths_) {
    std::string found = firstExisting(dir);
    if (!found.empty()) return found;
  }
  return firstExisting("");
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
  std::string path = fullPathForFilename(name);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  // An empty file sets failbit on `contents`, which nobody asks, so it reads as an empty string
  // and not as nullopt.
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return contents.str();
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
  auto contents = readFile(name);
  if (!contents) {
    logError("FileUtils: cannot read '%s': %s", name.c_str(),
             isFileExist(name) ? "read failed" : "not found in the search paths");
    return "";
  }
  return std::move(*contents);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
  std::string contents = getStringFromFile(name);
  return std::vector<uint8_t>(contents.begin(), contents.end());
}

std::string FileUtils::getWritablePath() const {
  std::string path = writablePath_.empty() ? defaultWritablePath() : writablePath_;
  std::error_code ec;
  // A directory that already exists is no error. After a failure the path is still returned.
  fs::create_directories(path, ec);
  if (ec) logError("FileUtils: cannot create the writable directory '%s': %s", path.c_str(), ec.message().c_str());
  return path;
}

void FileUtils::setWritablePath(const std::string& dir) { writablePath_ = withTrailingSlash(dir); }

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
  std::error_code ec;
  fs::path target(path);
  // An error here is not reported by itself: without the directory the temporary file cannot be
  // opened, and the test of `out` catches that.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Placed beside the target so that the rename stays within one file system; the process id keeps
  // two running games off each other's temporary file.
  std::string temporary = path + ".tmp-" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes out buffered bytes, so that a full disk shows in the test below, before the old file
    // is replaced.
    out.flush();
    if (!out) {
      logError("FileUtils: cannot write '%s'", path.c_str());
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    logError("FileUtils: cannot write '%s': %s", path.c_str(), ec.message().c_str());
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace engine

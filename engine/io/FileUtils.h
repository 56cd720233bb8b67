#pragma once
// Finds game files along ordered search paths (overlays first) and owns the
// writable directory. Main thread only; a file that cannot be found reads empty.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils* getInstance();
  // Drops the instance so the next getInstance() starts clean (tests).
  static void destroyInstance();

  // `front` puts the directory before all others, so its files win.
  void addSearchPath(const std::string& dir, bool front = false);
  void setSearchPaths(const std::vector<std::string>& dirs);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  // Changes with every change of the search paths, and is never the same
  // for two instances: caches of found files compare it.
  uint64_t getSearchPathsVersion() const { return searchPathsVersion_; }

  // An absolute path is taken as is; a relative name is looked up in each
  // search path in order, then in the working directory. In every place the
  // name itself is tried before its cooked stand-ins (".mp3" -> ".ogg", ...).
  // Empty when nothing exists.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;

  // Empty when the file is missing or unreadable; one error line then.
  std::string getStringFromFile(const std::string& name) const;
  std::vector<uint8_t> getDataFromFile(const std::string& name) const;
  // Silent variant for readers that report failures in their own words.
  std::optional<std::string> readFile(const std::string& name) const;

  // Ends with '/', created on demand: $XDG_DATA_HOME/drupelle/, else
  // $HOME/.local/share/drupelle/.
  std::string getWritablePath() const;
  void setWritablePath(const std::string& dir);

  // Writes through a temporary file and a rename, so readers never see half a file.
  bool writeStringToFile(const std::string& text, const std::string& path) const;

 private:
  FileUtils();
  void searchPathsChanged();

  std::vector<std::string> searchPaths_;
  uint64_t searchPathsVersion_ = 0;
  std::string writablePath_;
};

}  // namespace engine

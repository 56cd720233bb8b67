#pragma once
// What was made from a content file (a parsed layout, an emitter), kept by
// the path the game names the file with, so a file used for every candy is
// read and parsed once. A use checks the file with one stat (size, time,
// inode), at most once a frame of the director (before the first frame, at
// every use): a file that has changed is made again from the next frame on,
// one that has gone reads as missing. A change of the search paths drops
// what was found through the old ones at once. Main thread only, as
// FileUtils.
//
//   static ContentFileCache<ParticleConfig> configs;
//   auto config = configs.get(path, [](const std::string& text, const std::string& path) { ... });
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Where a content file was found and what it looked like then.
struct ContentFileStamp {
  std::string fullPath;
  uint64_t searchPaths = 0;  // FileUtils::getSearchPathsVersion() at the time
  int64_t size = -1, modified = 0;
  uint64_t device = 0, inode = 0;
  uint64_t lookedInFrame = 0;  // the director's frame of the last look at the file

  // Finds `path` through the search paths and stamps it; false when missing.
  static bool take(const std::string& path, ContentFileStamp& out);
  // True while the search paths are the same and the file is unchanged;
  // a stat per use was a system call for every effect a move reads.
  bool current();
  // The same file, unchanged, whatever the search paths.
  bool sameFile(const ContentFileStamp& other) const;
};

// The stamped file's text; false when it cannot be read.
bool readContentFileText(const ContentFileStamp& stamp, std::string& text);

template <class T>
class ContentFileCache {
 public:
  // Makes the value from the file's text; null for a file it refuses (after
  // its own error line). Refusals are not kept: the next use tries again.
  using Make = std::function<std::shared_ptr<const T>(const std::string& text, const std::string& path)>;

  // Null when the file cannot be read (then `*missing` is set) or was refused.
  std::shared_ptr<const T> get(const std::string& path, const Make& make, bool* missing = nullptr) {
    if (missing) *missing = false;
    auto it = entries_.find(path);
    if (it != entries_.end() && it->second.stamp.current()) return it->second.value;
    Entry entry;
    bool found = ContentFileStamp::take(path, entry.stamp);
    if (it != entries_.end()) {
      // Other search paths that still find the same file keep what it made.
      if (found && entry.stamp.sameFile(it->second.stamp)) {
        it->second.stamp = entry.stamp;
        return it->second.value;
      }
      entries_.erase(it);
    }
    std::string text;
    if (!found || !readContentFileText(entry.stamp, text)) {
      if (missing) *missing = true;
      return nullptr;
    }
    entry.value = make(text, path);
    if (!entry.value) return nullptr;
    return entries_.emplace(path, std::move(entry)).first->second.value;
  }

  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    ContentFileStamp stamp;
    std::shared_ptr<const T> value;
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine

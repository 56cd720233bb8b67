#include "engine/io/JsonDocumentCache.h"

#include <sys/stat.h>

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/io/FileUtils.h"

namespace engine {

namespace {

// One stat a lookup: it runs for every effect of every cleared candy.
struct FileStamp {
  long long size = 0;
  long long seconds = 0;
  long long nanoseconds = 0;
  bool operator==(const FileStamp& o) const {
    return size == o.size && seconds == o.seconds && nanoseconds == o.nanoseconds;
  }
};

bool stampOf(const std::string& path, FileStamp& stamp) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return false;
  stamp.size = static_cast<long long>(info.st_size);
  stamp.seconds = static_cast<long long>(info.st_mtim.tv_sec);
  stamp.nanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
  return true;
}

}  // namespace

struct JsonDocumentCache::Entry {
  std::string fullPath;
  FileStamp stamp;
  std::shared_ptr<const nlohmann::json> document;
};

struct JsonDocumentCache::State {
  std::vector<std::string> searchPaths;  // the ones the entries were found with
  std::map<std::string, Entry, std::less<>> entries;
};

JsonDocumentCache::JsonDocumentCache() : state_(std::make_unique<State>()) {}
JsonDocumentCache::~JsonDocumentCache() = default;

JsonDocumentCache& JsonDocumentCache::instance() {
  static JsonDocumentCache cache;
  return cache;
}

void JsonDocumentCache::clear() { state_->entries.clear(); }

std::shared_ptr<const nlohmann::json> JsonDocumentCache::find(const std::string& name, Fault& fault,
                                                                 std::string& detail) {
  fault = Fault::None;
  FileUtils* files = FileUtils::getInstance();
  if (files->getSearchPaths() != state_->searchPaths) {
    state_->entries.clear();
    state_->searchPaths = files->getSearchPaths();
  }
  auto it = state_->entries.find(name);
  if (it != state_->entries.end()) {
    FileStamp now;
    if (stampOf(it->second.fullPath, now) && now == it->second.stamp) return it->second.document;
    state_->entries.erase(it);
  }

  Entry entry;
  entry.fullPath = files->fullPathForFilename(name);
  std::optional<std::string> text = entry.fullPath.empty() ? std::nullopt : files->readFile(entry.fullPath);
  if (!text || !stampOf(entry.fullPath, entry.stamp)) {
    fault = Fault::Unreadable;
    return nullptr;
  }
  try {
    entry.document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
  } catch (const nlohmann::json::parse_error& e) {
    fault = Fault::Malformed;
    detail = e.what();
    return nullptr;
  }
  std::shared_ptr<const nlohmann::json> document = entry.document;
  state_->entries.emplace(name, std::move(entry));
  return document;
}

}  // namespace engine

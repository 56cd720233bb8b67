#include "engine/io/LayoutDocumentCache.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/io/FileUtils.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct FileStamp {
  std::uintmax_t size = 0;
  fs::file_time_type written{};
  bool operator==(const FileStamp& o) const { return size == o.size && written == o.written; }
};

bool stampOf(const std::string& path, FileStamp& stamp) {
  std::error_code error;
  stamp.size = fs::file_size(path, error);
  if (error) return false;
  stamp.written = fs::last_write_time(path, error);
  return !error;
}

}  // namespace

struct LayoutDocumentCache::Entry {
  std::string fullPath;
  FileStamp stamp;
  std::shared_ptr<const nlohmann::json> document;
};

struct LayoutDocumentCache::State {
  std::vector<std::string> searchPaths;  // the ones the entries were found with
  std::map<std::string, Entry, std::less<>> entries;
};

LayoutDocumentCache::LayoutDocumentCache() : state_(std::make_unique<State>()) {}
LayoutDocumentCache::~LayoutDocumentCache() = default;

LayoutDocumentCache& LayoutDocumentCache::instance() {
  static LayoutDocumentCache cache;
  return cache;
}

void LayoutDocumentCache::clear() { state_->entries.clear(); }

std::shared_ptr<const nlohmann::json> LayoutDocumentCache::find(const std::string& name, Fault& fault,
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

/*
 * Tells whether a content file is still the one seen earlier, without reading it. take() resolves
 * a path and records the file's identity; current() compares that record with the disk, at most
 * once a frame after a match.
 */
#include "engine/io/ContentFileCache.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

bool stampFile(const std::string& fullPath, ContentFileStamp& out) {
  struct stat info;
  // A directory or other non-regular file counts as missing.
  if (::stat(fullPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  out.size = int64_t(info.st_size);
  out.modified = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  out.device = uint64_t(info.st_dev);
  out.inode = uint64_t(info.st_ino);
  return true;
}

uint64_t currentFrame() { return Director::getInstance()->getTotalFrames(); }

}  // namespace

bool ContentFileStamp::take(const std::string& path, ContentFileStamp& out) {
  FileUtils* files = FileUtils::getInstance();
  out.searchPaths = files->getSearchPathsVersion();
  out.lookedInFrame = currentFrame();
  out.fullPath = files->fullPathForFilename(path);
  if (out.fullPath.empty()) return false;
  // Absolute, so reading it does not walk the search paths again.
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(out.fullPath, ec);
  if (!ec) out.fullPath = absolute.string();
  return stampFile(out.fullPath, out);
}

bool ContentFileStamp::current() {
  // With other search paths the same name may lead to another file, even if this one is unchanged.
  if (searchPaths != FileUtils::getInstance()->getSearchPathsVersion()) return false;
  const uint64_t frame = currentFrame();
  // Frame 0 is not trusted as a marker: while the count stays there, repeated calls would miss
  // changes.
  if (frame != 0 && frame == lookedInFrame) return true;
  ContentFileStamp now;
  now.fullPath = fullPath;
  if (!stampFile(fullPath, now) || !now.sameFile(*this)) return false;
  // Only a match is remembered, so a stale stamp is compared again on the next call.
  lookedInFrame = frame;
  return true;
}

bool ContentFileStamp::sameFile(const ContentFileStamp& other) const {
  // Device and inode expose a replacement that has the same size and time.
  return fullPath == other.fullPath && size == other.size && modified == other.modified && device == other.device &&
         inode == other.inode;
}

bool readContentFileText(const ContentFileStamp& stamp, std::string& text) {
  std::optional<std::string> contents = FileUtils::getInstance()->readFile(stamp.fullPath);
  // On failure text keeps its old contents.
  if (!contents) return false;
  text = std::move(*contents);
  return true;
}

}  // namespace engine

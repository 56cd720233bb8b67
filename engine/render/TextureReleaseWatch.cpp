/*
 * Fans the one texture release hook out to every live watch: a dying texture's id is appended to
 * each watch's own list, which the owner later takes. One mutex guards the registry and all the
 * lists.
 */
#include "engine/render/TextureReleaseWatch.h"

#include <algorithm>
#include <mutex>

#include "engine/render/Texture.h"

namespace engine {
namespace {
std::mutex watchMutex;
std::vector<TextureReleaseWatch*>& watches() {
  static std::vector<TextureReleaseWatch*> all;
  return all;
}
}  // namespace

TextureReleaseWatch::TextureReleaseWatch() {
  std::lock_guard<std::mutex> lock(watchMutex);
  watches().push_back(this);
  setTextureReleaseHook(&TextureReleaseWatch::onRelease);
}

TextureReleaseWatch::~TextureReleaseWatch() {
  std::lock_guard<std::mutex> lock(watchMutex);
  auto& all = watches();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void TextureReleaseWatch::onRelease(uint64_t id) {
  std::lock_guard<std::mutex> lock(watchMutex);
  for (TextureReleaseWatch* watch : watches()) watch->released_.push_back(id);
}

std::vector<uint64_t> TextureReleaseWatch::takeReleased() {
  std::lock_guard<std::mutex> lock(watchMutex);
  std::vector<uint64_t> ids;
  // Swapping leaves the list empty, so a watch hands over each recorded id once.
  ids.swap(released_);
  return ids;
}

}  // namespace engine

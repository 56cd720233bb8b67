/*
 * Builds textures from size-checked pixels and hands a dying texture's id to one process-wide
 * hook, if set.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextId{1};
std::atomic<TextureReleaseHook> releaseHook{nullptr};
}  // namespace

RefPtr<Texture> Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba, const std::string& key) {
  // Widened before multiplying so int cannot overflow; 2 by 3 pixels need exactly 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return nullptr;
  auto t = RefPtr<Texture>::adopt(new Texture());
  t->width_ = width;
  t->height_ = height;
  t->pixels_ = std::move(rgba);
  t->key_ = key;
  t->id_ = nextId++;
  return t;
}

Texture::~Texture() {
  // Loaded once, so a concurrent change to null cannot fall between test and call.
  if (auto hook = releaseHook.load()) hook(id_);
}

void setTextureReleaseHook(TextureReleaseHook hook) { releaseHook = hook; }

}  // namespace engine

#pragma once
// Tells a backend which textures have died, so it can drop what it keeps
// per texture id (uploads, flags). Textures may die on any thread; the
// owner collects the ids on its own thread. All watches share the one
// texture release hook.
#include <cstdint>
#include <vector>

namespace engine {

class TextureReleaseWatch {
 public:
  TextureReleaseWatch();
  ~TextureReleaseWatch();
  TextureReleaseWatch(const TextureReleaseWatch&) = delete;
  TextureReleaseWatch& operator=(const TextureReleaseWatch&) = delete;

  // Ids released since the last call.
  std::vector<uint64_t> takeReleased();

 private:
  static void onRelease(uint64_t id);
  std::vector<uint64_t> released_;
};

}  // namespace engine

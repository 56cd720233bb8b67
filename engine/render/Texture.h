#pragma once
// A decoded RGBA8 image, keyed by the path it came from. Backends upload
// the pixels on first use and may drop them afterwards; size stays known.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture : public Ref {
 public:
  // Rows top to bottom, 4 bytes a pixel, straight (not premultiplied) alpha.
  static RefPtr<Texture> createWithPixels(int width, int height, std::vector<uint8_t> rgba,
                                          const std::string& key = "");

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return Size(float(width_), float(height_)); }
  const std::string& getKey() const { return key_; }
  const std::vector<uint8_t>& getPixels() const { return pixels_; }
  // Unique for the process, so backends can key their uploads safely even
  // when a Texture's address is reused.
  uint64_t getId() const { return id_; }

  ~Texture() override;

 private:
  Texture() = default;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  std::string key_;
  uint64_t id_ = 0;
};

// Backends that keep per-texture resources learn here when one goes away.
using TextureReleaseHook = void (*)(uint64_t textureId);
void setTextureReleaseHook(TextureReleaseHook hook);

}  // namespace engine

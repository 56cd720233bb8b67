#pragma once
// Turns a picture file (PNG, JPEG, ...) into straight-alpha RGBA8 pixels.
// Plain data in, plain data out, so it is safe on any thread.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom
  std::string error;          // empty on success
  bool ok() const { return error.empty(); }
};

DecodedImage decodeImageFile(const std::string& fullPath);

}  // namespace engine

/*
 * Loads a picture file through stb_image and copies its pixels into a buffer the result owns.
 */
#include "engine/render/ImageDecoder.h"

#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO_DEPRECATION
#include <stb_image.h>

namespace engine {

DecodedImage decodeImageFile(const std::string& fullPath) {
  DecodedImage image;
  int channels = 0;
  // Asking for 4 channels makes stb convert the picture to RGBA whatever the file holds, which the
  // size computed below relies on.
  stbi_uc* pixels = stbi_load(fullPath.c_str(), &image.width, &image.height, &channels, 4);
  if (!pixels) {
    // The failure reason is thread-local in stb, so concurrent decodes keep theirs.
    const char* reason = stbi_failure_reason();
    image.error = reason ? reason : "unknown decoding failure";
    image.width = image.height = 0;
    return image;
  }
  size_t bytes = size_t(image.width) * size_t(image.height) * 4;
  image.rgba.resize(bytes);
  std::memcpy(image.rgba.data(), pixels, bytes);
  stbi_image_free(pixels);
  return image;
}

}  // namespace engine

#pragma once
// Writes an RGBA pixel buffer (rows top to bottom) as a PNG file.
#include <cstdint>
#include <string>

namespace engine {

// false with one error line naming the file when it cannot be written.
bool writePng(const std::string& path, const uint32_t* rgba, int width, int height);

}  // namespace engine

#pragma once
// Writes the text form of the BMFont descriptor.
#include <string>
#include <vector>

namespace fontgen {

struct BmChar {
  unsigned id;
  int x, y, width, height;
  int xoffset, yoffset, xadvance;
};

struct BmKerning {
  unsigned first, second;
  int amount;
};

struct BmFont {
  std::string face;
  int size = 0;
  int outline = 0;
  int lineHeight = 0;
  int base = 0;
  int scaleW = 0;
  int scaleH = 0;
  std::string pageFile;  // relative to the .fnt file
  std::vector<BmChar> chars;
  std::vector<BmKerning> kernings;
};

// False (with the reason in `error`) when the file cannot be written.
bool writeBmFont(const BmFont& font, const std::string& path, std::string& error);

}  // namespace fontgen

#pragma once
// How one bitmap font looks: size, fill, outline and shadow.
#include <string>
#include <vector>

namespace fontgen {

struct Rgb {
  unsigned char r, g, b;
};

struct FontStyle {
  std::string name;  // game path stem under fonts/, e.g. "ui" -> fonts/ui.fnt
  int pixelSize;     // em size in pixels
  Rgb fillTop;       // gradient from the top of the line ...
  Rgb fillBottom;    // ... to its bottom (equal colours = solid)
  Rgb outline;
  int outlineWidth;  // 0 = no outline
  int shadowOffset;  // pixels down and right; 0 = no shadow
  float shadowOpacity;
};

// Every font the game and its layouts use.
const std::vector<FontStyle>& fontCatalogue();

}  // namespace fontgen

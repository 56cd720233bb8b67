#pragma once
// Turns one font style into "fonts/<name>.fnt" and its page "fonts/<name>.png".
#include <filesystem>
#include <string>
#include <vector>

#include "FontStyle.h"
#include "GlyphRenderer.h"

namespace fontgen {

struct BakedFont {
  std::string fntPath;  // relative to the assets directory
  std::string pagePath;
  int lineHeight = 0;
  int base = 0;
  int pageWidth = 0;
  int pageHeight = 0;
};

// The codepoints every font carries: printable ASCII and the multiplication sign.
const std::vector<uint32_t>& fontCharset();

// False (with the reason in `error`) when a glyph or a file fails.
bool bakeFont(GlyphRenderer& renderer, const FontStyle& style, const std::filesystem::path& assetsDir,
              BakedFont& result, std::string& error);

}  // namespace fontgen

#pragma once
// A bitmap font in the BMFont text format: glyph rectangles on page
// pictures, advances and kerning pairs. Fonts are cached by path; a font
// whose file is missing or malformed (or whose page picture is) yields null
// after one error line.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

struct Glyph {
  Rect rect;                       // on the page, pixels, origin top-left
  float xOffset = 0, yOffset = 0;  // from the pen to the glyph's top-left; y down
  float xAdvance = 0;
  int page = 0;
};

class BitmapFont : public Ref {
 public:
  static RefPtr<BitmapFont> getOrLoad(const std::string& path);
  static void purgeCache();
  // Changes with every purge: a font held past one is no longer the cache's.
  static uint64_t getCacheGeneration();
  // Reads the text of a .fnt; page files are relative to `path`'s folder.
  static RefPtr<BitmapFont> parse(const std::string& text, const std::string& path);

  float getLineHeight() const { return lineHeight_; }
  float getBase() const { return base_; }
  const Glyph* glyph(uint32_t codepoint) const;
  float kerning(uint32_t first, uint32_t second) const;
  Texture* getPage(int index) const;
  const std::string& getPath() const { return path_; }

 private:
  BitmapFont() = default;
  friend class BitmapFontParser;

  std::string path_;
  float lineHeight_ = 0, base_ = 0;
  std::vector<RefPtr<Texture>> pages_;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> kernings_;
};

}  // namespace engine

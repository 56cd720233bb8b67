/*
 * Bakes one style in a single pass: the renderer draws each character, the packer places the
 * images, and the page and the descriptor are filled from the same placements. The renderer keeps
 * the style between calls, so setStyle must come before any glyph, metric or kerning is asked for.
 */
#include "FontBaker.h"

#include "AtlasPacker.h"
#include "BmFontWriter.h"
#include "PngPage.h"

namespace fontgen {

const std::vector<uint32_t>& fontCharset() {
  static const std::vector<uint32_t> set = [] {
    std::vector<uint32_t> s;
    for (uint32_t c = 32; c <= 126; ++c) s.push_back(c);
    s.push_back(0xD7);  // "×" for counts such as "×3"
    return s;
  }();
  return set;
}

bool bakeFont(GlyphRenderer& renderer, const FontStyle& style, const std::filesystem::path& assetsDir,
              BakedFont& result, std::string& error) {
  if (!renderer.setStyle(style, error)) return false;

  std::vector<GlyphImage> glyphs;
  for (uint32_t c : fontCharset()) {
    GlyphImage g;
    if (!renderer.render(c, g, error)) return false;
    glyphs.push_back(std::move(g));
  }

  std::vector<RectSize> sizes;
  for (const GlyphImage& g : glyphs) sizes.push_back({g.width, g.height});
  // Places come back in input order although the packer sorts by height, so index i below means
  // the same glyph in both lists.
  const AtlasLayout layout = packAtlas(sizes, 2);

  BmFont font;
  font.face = renderer.familyName() + " Bold";
  font.size = style.pixelSize;
  font.outline = style.outlineWidth;
  font.lineHeight = renderer.lineHeight();
  // The outline's width is added so the baseline leaves room for it above the ascender: ascender
  // 30 and outline 2 give base 32, and a glyph whose top is 25 gets yoffset 7.
  font.base = renderer.ascender() + style.outlineWidth;
  font.scaleW = layout.width;
  font.scaleH = layout.height;
  font.pageFile = style.name + ".png";

  PngPage page(layout.width, layout.height);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const GlyphImage& g = glyphs[i];
    const PackedRect& at = layout.places[i];
    page.blit(g, at.x, at.y);
    // The outline grows the ink leftwards; shifting by its width keeps the
    // first letter's outline at the pen.
    font.chars.push_back(
        {g.codepoint, at.x, at.y, g.width, g.height, g.left + style.outlineWidth, font.base - g.top, g.advance});
  }
  // Tries each ordered pair, 96 by 96 or 9216 lookups, and keeps only nonzero amounts.
  for (uint32_t a : fontCharset()) {
    for (uint32_t b : fontCharset()) {
      if (int k = renderer.kerning(a, b); k != 0) font.kernings.push_back({a, b, k});
    }
  }

  const std::filesystem::path dir = assetsDir / "fonts";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = dir.string() + ": cannot create directory (" + ec.message() + ")";
    return false;
  }
  if (!page.write((dir / font.pageFile).string(), error)) return false;
  if (!writeBmFont(font, (dir / (style.name + ".fnt")).string(), error)) return false;

  // Set only once both files are written, so a failed bake leaves the caller's result untouched.
  result = {"fonts/" + style.name + ".fnt",
            "fonts/" + font.pageFile,
            font.lineHeight,
            font.base,
            layout.width,
            layout.height};
  return true;
}

}  // namespace fontgen

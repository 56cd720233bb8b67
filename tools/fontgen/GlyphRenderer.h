#pragma once
// Renders styled glyphs (shadow, outline, gradient fill) from one FreeType face.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <optional>
#include <string>

#include "FontStyle.h"
#include "GlyphImage.h"

namespace fontgen {

class GlyphRenderer {
 public:
  // Null (with the reason in `error`) when the font file cannot be used.
  static std::optional<GlyphRenderer> open(const std::string& ttfPath, std::string& error);
  GlyphRenderer(GlyphRenderer&& other) noexcept;
  GlyphRenderer& operator=(GlyphRenderer&&) = delete;
  ~GlyphRenderer();

  // Sets the em size and style for the following calls.
  bool setStyle(const FontStyle& style, std::string& error);
  // False when the face has no glyph for the codepoint.
  bool render(uint32_t codepoint, GlyphImage& out, std::string& error);
  // Pen adjustment between two codepoints in pixels (0 without kerning).
  int kerning(uint32_t left, uint32_t right) const;

  int ascender() const { return ascender_; }
  int lineHeight() const { return lineHeight_; }
  std::string familyName() const;

 private:
  GlyphRenderer(FT_Library lib, FT_Face face, FT_Stroker stroker);

  FT_Library lib_ = nullptr;
  FT_Face face_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  FontStyle style_{};
  int ascender_ = 0;
  int descender_ = 0;  // positive: pixels below the baseline
  int lineHeight_ = 0;
};

}  // namespace fontgen

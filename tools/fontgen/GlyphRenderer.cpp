/*
 * Draws one codepoint as a finished RGBA glyph, painting a shadow, an outline and a gradient fill
 * from FreeType masks. setStyle has to run before render or kerning, because both depend on the
 * size it gives the face, and render also on the stored style, stroker radius and line metrics.
 * Masks are placed in pen coordinates with y growing upwards, while pixel rows run downwards.
 * render overwrites the face's glyph slot, so threads need a renderer each.
 */
#include "GlyphRenderer.h"

#include FT_GLYPH_H

#include <algorithm>
#include <cmath>

#include "AlphaMask.h"

namespace fontgen {
namespace {

// FreeType distances are 26.6 fixed point, 64 units to a pixel; halves round away from zero, so 96
// (1.5 pixels) gives 2 and -96 gives -2.
int roundPixels(FT_Pos v) { return static_cast<int>(std::lround(v / 64.0)); }

// Rasterises (and consumes) a glyph into a coverage mask.
bool toMask(FT_Glyph glyph, AlphaMask& out) {
  // The final 1 frees the outline once its bitmap exists; on failure the outline is still there
  // and is freed here. Either way the caller's handle is gone after the call.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    FT_Done_Glyph(glyph);
    return false;
  }
  auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bm = bg->bitmap;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = bg->left;
  out.top = bg->top;
  out.alpha.resize(static_cast<size_t>(out.width) * out.height);
  for (int row = 0; row < out.height; ++row) {
    // pitch is the distance between rows in bytes and can exceed the width, so rows are copied one
    // by one into the packed mask.
    const unsigned char* src = bm.buffer + row * bm.pitch;
    std::copy(src, src + out.width, out.alpha.begin() + row * out.width);
  }
  FT_Done_Glyph(glyph);
  return true;
}

// Straight-alpha "source over destination" for one pixel.
void blendOver(uint8_t* dst, Rgb c, float a) {
  // Leaving early also keeps oa above zero; nothing over an empty pixel would divide zero by zero
  // below.
  if (a <= 0.f) return;
  float da = dst[3] / 255.f;
  float oa = a + da * (1.f - a);
  // Half-covering 100 over an opaque 200 gives 150; over an empty pixel da is 0 and the source
  // colour comes through unchanged.
  auto mix = [&](uint8_t d, unsigned char s) {
    float v = (s * a + d * da * (1.f - a)) / oa;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  dst[0] = mix(dst[0], c.r);
  dst[1] = mix(dst[1], c.g);
  dst[2] = mix(dst[2], c.b);
  dst[3] = static_cast<uint8_t>(std::lround(oa * 255.f));
}

Rgb lerp(Rgb a, Rgb b, float t) {
  auto ch = [t](unsigned char x, unsigned char y) { return static_cast<unsigned char>(std::lround(x + (y - x) * t)); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

}  // namespace

// Until the renderer exists nothing cleans up by itself, so each failure frees what was already
// made, the face before its library.
std::optional<GlyphRenderer> GlyphRenderer::open(const std::string& ttfPath, std::string& error) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    error = "cannot start FreeType";
    return std::nullopt;
  }
  FT_Face face = nullptr;
  if (FT_Error e = FT_New_Face(lib, ttfPath.c_str(), 0, &face); e != 0) {
    error = ttfPath + ": not a readable font (FreeType error " + std::to_string(e) + ")";
    FT_Done_FreeType(lib);
    return std::nullopt;
  }
  if (!FT_IS_SCALABLE(face)) {
    error = ttfPath + ": not a scalable font";
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return std::nullopt;
  }
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(lib, &stroker);
  return GlyphRenderer(lib, face, stroker);
}

GlyphRenderer::GlyphRenderer(FT_Library lib, FT_Face face, FT_Stroker stroker)
    : lib_(lib), face_(face), stroker_(stroker) {}

GlyphRenderer::GlyphRenderer(GlyphRenderer&& o) noexcept
    : lib_(o.lib_),
      face_(o.face_),
      stroker_(o.stroker_),
      style_(o.style_),
      ascender_(o.ascender_),
      descender_(o.descender_),
      lineHeight_(o.lineHeight_) {
  // The source gives up its handles, or both destructors would free them.
  o.lib_ = nullptr;
  o.face_ = nullptr;
  o.stroker_ = nullptr;
}

GlyphRenderer::~GlyphRenderer() {
  if (stroker_) FT_Stroker_Done(stroker_);
  if (face_) FT_Done_Face(face_);
  if (lib_) FT_Done_FreeType(lib_);
}

std::string GlyphRenderer::familyName() const { return face_->family_name ? face_->family_name : "unknown"; }

bool GlyphRenderer::setStyle(const FontStyle& style, std::string& error) {
  if (FT_Error e = FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(style.pixelSize)); e != 0) {
    error = "cannot set size " + std::to_string(style.pixelSize) + " (FreeType error " + std::to_string(e) + ")";
    return false;
  }
  style_ = style;
  const FT_Size_Metrics& m = face_->size->metrics;
  ascender_ = roundPixels(m.ascender);
  descender_ = -roundPixels(m.descender);
  lineHeight_ = roundPixels(m.height) + 2 * style.outlineWidth;
  // The radius is in 1/64 pixel, so a width of 2 is passed as 128.
  FT_Stroker_Set(stroker_, style.outlineWidth * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  return true;
}

int GlyphRenderer::kerning(uint32_t left, uint32_t right) const {
  if (!FT_HAS_KERNING(face_)) return 0;
  FT_Vector k{0, 0};
  FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_DEFAULT, &k);
  return roundPixels(k.x);
}

bool GlyphRenderer::render(uint32_t codepoint, GlyphImage& out, std::string& error) {
  FT_UInt index = FT_Get_Char_Index(face_, codepoint);
  if (index == 0) {
    error = "no glyph for U+" + std::to_string(codepoint);
    return false;
  }
  if (FT_Error e = FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT); e != 0) {
    error = "cannot load glyph " + std::to_string(codepoint) + " (FreeType error " + std::to_string(e) + ")";
    return false;
  }
  out = GlyphImage{};
  out.codepoint = codepoint;
  // The outline widens each side, so the pen moves on by one outline more.
  out.advance = roundPixels(face_->glyph->advance.x) + style_.outlineWidth;

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face_->glyph, &glyph) != 0) {
    error = "cannot copy glyph " + std::to_string(codepoint);
    return false;
  }
  FT_Glyph strokeSource = nullptr;
  // The copy has to be taken first, since toMask consumes the original.
  if (style_.outlineWidth > 0) FT_Glyph_Copy(glyph, &strokeSource);

  AlphaMask fill;
  if (!toMask(glyph, fill)) {
    if (strokeSource) FT_Done_Glyph(strokeSource);
    error = "cannot rasterise glyph " + std::to_string(codepoint);
    return false;
  }
  // With no outline this stays equal to the fill, so the box and shadow below work the same for
  // both styles.
  AlphaMask outline = fill;
  if (strokeSource) {
    FT_Glyph_StrokeBorder(&strokeSource, stroker_, 0, 1);
    if (!toMask(strokeSource, outline)) {
      error = "cannot stroke glyph " + std::to_string(codepoint);
      return false;
    }
  }
  if (outline.empty()) return true;  // a space: advance only

  AlphaMask shadow;
  if (style_.shadowOffset > 0) {
    // Half the offset, rounded up: 3 gives 2, and 1 stays 1 rather than dropping to 0.
    shadow = shiftedBlur(outline, (style_.shadowOffset + 1) / 2, style_.shadowOffset, 1);
  }

  int left = outline.left, right = outline.left + outline.width;
  int top = outline.top, bottom = outline.top - outline.height;
  if (!shadow.empty()) {
    left = std::min(left, shadow.left);
    right = std::max(right, shadow.left + shadow.width);
    top = std::max(top, shadow.top);
    bottom = std::min(bottom, shadow.top - shadow.height);
  }
  out.left = left;
  out.top = top;
  out.width = right - left;
  out.height = top - bottom;
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);

  const Rgb shadowColour = lerp(style_.outline, Rgb{0, 0, 0}, 0.5f);
  // The gradient spans the line, not the glyph, so letters share a colour at equal height.
  const float gradientSpan = static_cast<float>(ascender_ + descender_);
  for (int row = 0; row < out.height; ++row) {
    const int y = top - row;
    // Row y is sampled at its centre, half a pixel lower. With ascender 20 and descender 5, y = 20
    // gives 0.02 and y = -4 gives 0.98; rows beyond the line clamp to the end colours.
    const float t = std::clamp((ascender_ - (y - 0.5f)) / gradientSpan, 0.f, 1.f);
    const Rgb fillColour = lerp(style_.fillTop, style_.fillBottom, t);
    for (int col = 0; col < out.width; ++col) {
      const int x = left + col;
      uint8_t* px = &out.rgba[(static_cast<size_t>(row) * out.width + col) * 4];
      blendOver(px, shadowColour, shadow.at(x, y) / 255.f * style_.shadowOpacity);
      if (style_.outlineWidth > 0) blendOver(px, style_.outline, outline.at(x, y) / 255.f);
      blendOver(px, fillColour, fill.at(x, y) / 255.f);
    }
  }
  return true;
}

}  // namespace fontgen

/*
 * Lays out bitmap-font text lazily and draws it as textured quads. The setters only store values
 * and mark the layout dirty; the next draw, size query or line count runs updateLayout, which
 * breaks the text, measures the lines, places the glyphs and stores the resulting size in Node.
 * Drawing then reuses the placed glyphs until something changes, so moving or fading a label costs
 * no new layout.
 */
#include "engine/nodes/Label.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/render/DisplayList.h"

namespace engine {

RefPtr<Label> Label::createWithBMFont(const std::string& fntPath, const std::string& text, TextHAlignment alignment,
                                      float width) {
  auto label = createNode<Label>();
  // The result of the font load is not checked: a label whose font failed is still returned, with
  // its text kept for a later font.
  if (label) label->initWithBMFont(fntPath, text, alignment, width);
  return label;
}

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool Label::initWithBMFont(const std::string& fntPath, const std::string& text, TextHAlignment alignment, float width) {
  text_ = text;
  alignment_ = alignment;
  width_ = width;
  markDirty();
  return setBMFontFilePath(fntPath);
}

bool Label::setBMFontFilePath(const std::string& fntPath) {
  fontPath_ = fntPath;
  font_ = BitmapFont::getOrLoad(fntPath);
  markDirty();
  return font_ != nullptr;
}

void Label::setFont(BitmapFont* font) {
  // Null goes on even when there is no font, so that the path left by a failed load is cleared
  // too.
  if (font == font_.get() && font) return;
  // A loaded font names itself: the path asked for only counts without one.
  if (!font) fontPath_.clear();
  font_ = font;
  markDirty();
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  markDirty();
}

void Label::setAlignment(TextHAlignment alignment) {
  alignment_ = alignment;
  markDirty();
}

void Label::setWidth(float width) {
  width_ = width;
  markDirty();
}

void Label::setDimensions(float width, float height) {
  width_ = width;
  height_ = height;
  markDirty();
}

size_t Label::getLineCount() const {
  updateLayout();
  return lineCount_;
}

const Size& Label::getContentSize() const {
  updateLayout();
  return Node::getContentSize();
}

// Needs a font. Kerning counts even next to a character without a glyph, just as in updateLayout,
// so measured and placed widths agree.
float Label::measure(const std::vector<uint32_t>& line) const {
  float pen = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (i > 0) pen += font_->kerning(line[i - 1], line[i]);
    if (const Glyph* g = font_->glyph(line[i])) pen += g->xAdvance;
  }
  return pen;
}

std::vector<std::vector<uint32_t>> Label::breakLines() const {
  std::vector<std::vector<uint32_t>> lines;
  // Empty text has no lines, whereas "a\n" has two, the second one empty.
  if (text_.empty()) return lines;
  std::vector<std::vector<uint32_t>> paragraphs(1);
  for (uint32_t c : decodeUtf8(text_)) {
    if (c == '\n')
      paragraphs.emplace_back();
    else
      paragraphs.back().push_back(c);
  }
  for (auto& paragraph : paragraphs) {
    if (width_ <= 0) {
      lines.push_back(std::move(paragraph));
      continue;
    }
    // Greedy by words: a space where a line breaks is dropped.
    std::vector<uint32_t> line;
    size_t start = 0;
    // The bound is inclusive so that an empty paragraph still gives one empty line and a trailing
    // space is followed by one last, empty word.
    while (start <= paragraph.size()) {
      size_t end = std::find(paragraph.begin() + long(start), paragraph.end(), uint32_t(' ')) - paragraph.begin();
      std::vector<uint32_t> joined = line;
      if (start > 0) joined.push_back(' ');
      joined.insert(joined.end(), paragraph.begin() + long(start), paragraph.begin() + long(end));
      // The first word is taken whatever its width; the loop below cuts it if needed. Later words
      // must fit together with the space before them.
      if (start == 0 || measure(joined) <= width_) {
        line = std::move(joined);
      } else {
        lines.push_back(std::move(line));
        line.assign(paragraph.begin() + long(start), paragraph.begin() + long(end));
      }
      // A word wider than the label on its own breaks between letters.
      while (line.size() > 1 && measure(line) > width_) {
        // At least one letter goes out per pass, so the loop ends even if no letter fits. With
        // letters 10 wide, no kerning and a width of 25, five letters become 2, 2 and 1; the last
        // piece stays in line, where the next word may join it.
        size_t fit = 1;
        while (fit + 1 < line.size() &&
               measure(std::vector<uint32_t>(line.begin(), line.begin() + long(fit + 1))) <= width_)
          ++fit;
        lines.emplace_back(line.begin(), line.begin() + long(fit));
        line.erase(line.begin(), line.begin() + long(fit));
      }
      start = end + 1;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void Label::updateLayout() const {
  if (!layoutDirty_) return;
  layoutDirty_ = false;
  glyphs_.clear();
  std::vector<std::vector<uint32_t>> lines = font_ ? breakLines() : std::vector<std::vector<uint32_t>>();
  lineCount_ = lines.size();
  float lineHeight = font_ ? font_->getLineHeight() : 0;
  std::vector<float> widths;
  // With a width set, the box keeps it even if the lines are shorter; without one it grows to the
  // widest line.
  float boxWidth = width_;
  for (auto& line : lines) {
    widths.push_back(measure(line));
    if (width_ <= 0) boxWidth = std::max(boxWidth, widths.back());
  }
  float boxHeight = std::max(height_, lineHeight * float(lines.size()));
  for (size_t l = 0; l < lines.size(); ++l) {
    float x = 0;
    if (alignment_ == TextHAlignment::CENTER) x = (boxWidth - widths[l]) / 2;
    if (alignment_ == TextHAlignment::RIGHT) x = boxWidth - widths[l];
    // y grows upwards, so lines hang from the top of the box: height 100 and line height 20 give
    // tops at 100, 80 and so on.
    float top = boxHeight - lineHeight * float(l);
    const auto& line = lines[l];
    for (size_t i = 0; i < line.size(); ++i) {
      if (i > 0) x += font_->kerning(line[i - 1], line[i]);
      const Glyph* g = font_->glyph(line[i]);
      if (!g) continue;
      // A glyph without area, as a space may be, places no quad but still moves the pen.
      if (g->rect.size.width > 0 && g->rect.size.height > 0) {
        Size page = font_->getPage(g->page)->getContentSize();
        PlacedGlyph placed;
        placed.rect =
            Rect(x + g->xOffset, top - g->yOffset - g->rect.size.height, g->rect.size.width, g->rect.size.height);
        placed.uv = Rect(g->rect.getMinX() / page.width, g->rect.getMinY() / page.height,
                         g->rect.size.width / page.width, g->rect.size.height / page.height);
        placed.page = g->page;
        glyphs_.push_back(placed);
      }
      x += g->xAdvance;
    }
  }
  // The size is derived state of a const read; Node keeps it, so settle it there.
  const_cast<Label*>(this)->Node::setContentSize(Size(boxWidth, boxHeight));
}

void Label::draw(DisplayList& list, const VisitState& state) {
  updateLayout();
  // Placed glyphs imply a font: each font change marks the layout dirty, and a layout without a
  // font places none. The loop below relies on this.
  if (glyphs_.empty()) return;
  Color4B color = displayedColor(state);
  // One command per page keeps a line of text a single draw.
  for (int page = 0; font_->getPage(page); ++page) {
    scratch_.clear();
    for (const PlacedGlyph& g : glyphs_) {
      if (g.page != page) continue;
      Vec2 corners[4];
      transformedCorners(state.transform, g.rect, corners);
      appendQuad(scratch_, corners, g.uv, color);
    }
    list.addTriangles(font_->getPage(page), scratch_, this);
  }
}

}  // namespace engine

#pragma once
// Text in a bitmap font. Setters only record and mark the layout dirty; the
// glyphs are laid out once, when the label is drawn or its size is asked.
// Lines break at '\n' and, with a width, at spaces (inside a word that is
// too long on its own); each line is aligned within the label's width.
// The anchor is the centre. A font that cannot be loaded leaves the label
// empty (it keeps its text) after one error line.
#include <string>
#include <vector>

#include "engine/render/BitmapFont.h"
#include "engine/render/DisplayList.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };

class Label : public Node {
 public:
  // width 0 = no wrapping, as wide as the longest line.
  static RefPtr<Label> createWithBMFont(const std::string& fntPath, const std::string& text,
                                        TextHAlignment alignment = TextHAlignment::LEFT, float width = 0);

  Label();
  bool initWithBMFont(const std::string& fntPath, const std::string& text, TextHAlignment alignment, float width);

  // False leaves the label without a font.
  bool setBMFontFilePath(const std::string& fntPath);
  // A font already loaded, for a label that switches between known fonts
  // often: no look-up by name. Null leaves the label without a font.
  void setFont(BitmapFont* font);
  const std::string& getBMFontFilePath() const { return font_ ? font_->getPath() : fontPath_; }
  BitmapFont* getFont() const { return font_.get(); }

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setAlignment(TextHAlignment alignment);
  TextHAlignment getAlignment() const { return alignment_; }
  void setWidth(float width);
  float getWidth() const { return width_; }
  // A height of 0 fits the lines; a larger one keeps the text at the top.
  void setDimensions(float width, float height);

  size_t getLineCount() const;
  const Size& getContentSize() const override;
  void draw(DisplayList& list, const VisitState& state) override;

 private:
  struct PlacedGlyph {
    Rect rect;  // node space
    Rect uv;
    int page;
  };
  void markDirty() { layoutDirty_ = true; }
  void updateLayout() const;
  float measure(const std::vector<uint32_t>& line) const;
  std::vector<std::vector<uint32_t>> breakLines() const;

  // What a label that switches font and text by the dozen writes, together.
  RefPtr<BitmapFont> font_;
  mutable bool layoutDirty_ = true;
  TextHAlignment alignment_ = TextHAlignment::LEFT;
  float width_ = 0, height_ = 0;
  std::string text_;
  std::string fontPath_;  // asked for, while no font is loaded
  mutable std::vector<PlacedGlyph> glyphs_;
  mutable size_t lineCount_ = 0;
  std::vector<Vertex> scratch_;  // reused between frames
};

}  // namespace engine

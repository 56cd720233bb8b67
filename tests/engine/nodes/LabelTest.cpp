/*
 * Checks text layout with a tiny bitmap font whose metrics are small enough to add up by hand. A
 * label is placed with its corner at the origin, a frame is rendered, and the glyph rectangles are
 * read back from the vertices and compared with sums of advances, offsets and kerning. Setters
 * only mark work to do; reading the size or line count, or drawing a frame, brings the layout up
 * to date.
 */
#include "engine/nodes/Label.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/RenderFixture.h"

using namespace engine;

namespace {

// The tiny fixture font: line height 10; A is 6 wide (advance 7), B is 5
// wide drawn 1 right of the pen (advance 6), V as A; space advances 4;
// the pair A-V is kerned by -2. Glyph tops sit 2 below the line's top.
class LabelTest : public RenderFixture {
 protected:
  // A label drawn with its bottom-left at the design origin, so node space
  // and design space agree.
  RefPtr<Label> place(const std::string& text, TextHAlignment alignment = TextHAlignment::LEFT, float width = 0) {
    auto label = Label::createWithBMFont("fonts/tiny.fnt", text, alignment, width);
    label->setAnchorPoint(Vec2(0, 0));
    scene->addChild(label);
    frames(1);
    return label;
  }

  // Each glyph's design-space rectangle, in drawing order.
  std::vector<Rect> glyphRects(const Node* label) const {
    std::vector<Rect> rects;
    const auto& list = backend.lastFrame();
    for (const DrawnPiece& piece : backend.piecesDrawnBy(label)) {
      const DrawCommand& cmd = list.commands()[piece.commandIndex];
      // A glyph takes six vertices, of which the first is the bottom-left corner and the sixth the
      // top-right; those two are enough to rebuild the rectangle.
      for (uint32_t q = 0; q < cmd.count; q += 6) {
        Vec2 bl = list.vertices()[cmd.first + q].position, tr = list.vertices()[cmd.first + q + 5].position;
        rects.emplace_back(bl, Size(tr.x - bl.x, tr.y - bl.y));
      }
    }
    return rects;
  }
};

void expectRects(const std::vector<Rect>& actual, const std::vector<Rect>& expected) {
  // A fatal check leaves only this helper, so the caller's test goes on; here it keeps the loop
  // from reading past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_TRUE(actual[i].equals(expected[i]))
        << "glyph " << i << ": (" << actual[i].origin.x << ", " << actual[i].origin.y << ", " << actual[i].size.width
        << ", " << actual[i].size.height << ")";
}

}  // namespace

// Six characters give five rectangles, since the space only moves the pen. B starts at 8, its pen
// position 7 plus its offset 1, and glyphs sit at y 0 because 10 - 2 - 8 leaves nothing below
// them.
TEST_F(LabelTest, GlyphsAdvanceWithOffsetsAndKerning) {
  auto label = place("ABV AV");
  // Pen: A 0, B 7, V 13, space 20, A 24, V 24 + 7 - 2 = 29; the line ends at 36.
  expectRects(glyphRects(label),
              {Rect(0, 0, 6, 8), Rect(8, 0, 5, 8), Rect(13, 0, 6, 8), Rect(24, 0, 6, 8), Rect(29, 0, 6, 8)});
  EXPECT_EQ(label->getContentSize(), Size(36, 10));
  EXPECT_EQ(backend.piecesDrawnBy(label)[0].textureKey, "fonts/tiny.png");
}

// The second line leaves 13 - 7 = 6 units free, so it starts at 0, 3 or 6. The first line sits one
// line height up, at y 10.
TEST_F(LabelTest, LinesAlignWithinTheWidestLine) {
  struct Case {
    TextHAlignment alignment;
    float secondLineX;
  } cases[] = {{TextHAlignment::LEFT, 0}, {TextHAlignment::CENTER, 3}, {TextHAlignment::RIGHT, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.alignment));
    auto label = place("AB\nA", c.alignment);  // 13 and 7 wide
    EXPECT_EQ(label->getContentSize(), Size(13, 20));
    EXPECT_EQ(label->getLineCount(), 2u);
    expectRects(glyphRects(label), {Rect(0, 10, 6, 8), Rect(8, 10, 5, 8), Rect(c.secondLineX, 0, 6, 8)});
    label->removeFromParent();
  }
}

TEST_F(LabelTest, AWidthWrapsAtSpacesAndSplitsAWordTooLongForALine) {
  // Two words and a space take 13 + 4 + 13 = 30, which still fits, so a line may fill the width
  // exactly. The space at the break is dropped: the last "AB" is 13 wide and starts at 30 - 13 =
  // 17.
  auto label = place("AB AB AB", TextHAlignment::RIGHT, 30);
  EXPECT_EQ(label->getLineCount(), 2u);  // "AB AB" is exactly 30
  EXPECT_EQ(label->getContentSize(), Size(30, 20));
  std::vector<Rect> rects = glyphRects(label);
  ASSERT_EQ(rects.size(), 6u);
  EXPECT_TRUE(rects[4].equals(Rect(17, 0, 6, 8))) << "the last line is right-aligned in the width";

  // "ABA" takes 7 + 6 + 7 = 20. The rest is 6 + 7 + 6 = 19 wide, so its pen starts at 1, and B's
  // own offset of 1 puts the glyph at 2.
  label->setString("ABABAB");  // "ABA" fits 20, the rest goes below
  label->setWidth(20);
  EXPECT_EQ(label->getLineCount(), 2u);
  frames(1);
  rects = glyphRects(label);
  ASSERT_EQ(rects.size(), 6u);
  EXPECT_TRUE(rects[3].equals(Rect(2, 0, 5, 8))) << "\"BAB\" is 19 wide, right-aligned in 20";
}

TEST_F(LabelTest, SettersOnlyTakeEffectWhereTheSizeIsRead) {
  auto label = place("A");
  // Code that holds only a Node must see the new size too, so the pending layout has to run behind
  // the base class's getter and its bounding box, with no frame in between.
  Node* asNode = label.get();
  label->setString("AB");
  EXPECT_EQ(asNode->getContentSize(), Size(13, 10)) << "read through the base class too";
  EXPECT_FLOAT_EQ(asNode->getBoundingBox().size.width, 13);
  label->setString("");
  EXPECT_EQ(label->getContentSize(), Size(0, 0));
  frames(1);
  EXPECT_FALSE(backend.isOnScreen(label));
}

// Opacity arrives as the alpha of each vertex, and the whole label stays a single draw.
TEST_F(LabelTest, ColourAndOpacityTintEveryGlyph) {
  auto label = place("AB");
  label->setColor(Color3B(28, 138, 10));
  label->setOpacity(51);
  frames(1);
  const auto& list = backend.lastFrame();
  auto pieces = backend.piecesDrawnBy(label);
  ASSERT_EQ(pieces.size(), 1u);
  const DrawCommand& cmd = list.commands()[pieces[0].commandIndex];
  for (uint32_t i = 0; i < cmd.count; ++i) EXPECT_EQ(list.vertices()[cmd.first + i].color, Color4B(28, 138, 10, 51));
}

// A font that fails to load costs one error, not the label: it is created, keeps its text and
// draws nothing until a later font loads, when the text appears without being set again.
TEST_F(LabelTest, AMissingFontLeavesAnEmptyLabelThatKeepsItsText) {
  LogCapture log;
  auto label = Label::createWithBMFont("fonts/nowhere.fnt", "AB");
  ASSERT_TRUE(label);
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(label->getString(), "AB");
  scene->addChild(label);
  frames(1);
  EXPECT_FALSE(backend.isOnScreen(label));
  EXPECT_TRUE(label->setBMFontFilePath("fonts/tiny.fnt"));
  frames(1);
  EXPECT_TRUE(backend.isOnScreen(label));
}

TEST_F(LabelTest, AFontSetByHandleDrawsAsOneSetByNameAndBackAsAFreshLabel) {
  // A second font on the same page: line height 20, A advances 12.
  RefPtr<BitmapFont> tall = BitmapFont::parse(
      "common lineHeight=20 base=16\npage id=0 file=\"tiny.png\"\n"
      "char id=65 x=0 y=0 width=6 height=8 xoffset=0 yoffset=4 xadvance=12 page=0\n",
      "fonts/tall.fnt");
  ASSERT_TRUE(tall);
  RefPtr<BitmapFont> tiny = BitmapFont::getOrLoad("fonts/tiny.fnt");
  // The fresh label is the yardstick for the way back. Its rectangles are copied now, as the next
  // frame replaces the draw list, and the handle keeps it alive after removal so its size can be
  // read later.
  auto fresh = place("AV");
  const std::vector<Rect> freshRects = glyphRects(fresh);
  fresh->removeFromParent();

  auto label = place("AV");
  label->setFont(tall);
  frames(1);
  EXPECT_EQ(label->getBMFontFilePath(), "fonts/tall.fnt");
  EXPECT_EQ(label->getContentSize(), Size(12, 20)) << "laid out again in the new font, V unknown to it";
  // The glyph's bottom is 20 - 4 - 8 = 8: line height less top offset less glyph height.
  expectRects(glyphRects(label), {Rect(0, 8, 6, 8)});

  // Going back must leave nothing of the other font behind, neither line height nor advances nor
  // skipped characters.
  label->setFont(tiny);
  frames(1);
  EXPECT_EQ(label->getBMFontFilePath(), "fonts/tiny.fnt");
  EXPECT_EQ(label->getContentSize(), fresh->getContentSize());
  expectRects(glyphRects(label), freshRects);

  label->setFont(nullptr);
  frames(1);
  EXPECT_FALSE(backend.isOnScreen(label));
  EXPECT_EQ(label->getString(), "AV");
}

/*
 * Loads a small bitmap font and checks its metrics, glyphs, kerning and page texture, then feeds
 * the parser broken descriptions. A font either loads or comes back null with exactly one logged
 * error that names the fault, so callers have a single thing to test.
 */
#include "engine/render/BitmapFont.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/RenderFixture.h"

using namespace engine;

using BitmapFontTest = RenderFixture;

TEST_F(BitmapFontTest, ReadsMetricsGlyphsKerningAndThePageBesideTheFile) {
  RefPtr<BitmapFont> font = BitmapFont::getOrLoad("fonts/tiny.fnt");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->getLineHeight(), 10);
  EXPECT_EQ(font->getBase(), 8);
  const Glyph* v = font->glyph('V');
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->rect.equals(Rect(16, 16, 6, 8)));
  EXPECT_EQ(v->yOffset, 2);
  EXPECT_EQ(v->xAdvance, 7);
  EXPECT_EQ(font->glyph('Z'), nullptr);
  // Kerning depends on the order of the pair: A before V is pulled in by 2, while V before A has
  // no entry and gives 0.
  EXPECT_EQ(font->kerning('A', 'V'), -2);
  EXPECT_EQ(font->kerning('V', 'A'), 0);
  ASSERT_NE(font->getPage(0), nullptr);
  // The page's file name is resolved against the folder of the font description.
  EXPECT_EQ(font->getPage(0)->getKey(), "fonts/tiny.png");
  EXPECT_EQ(BitmapFont::getOrLoad("fonts/tiny.fnt"), font) << "cached by path";
}

TEST_F(BitmapFontTest, MalformedFontsGiveNullAndOneErrorLineNamingTheFault) {
  const std::string common = "common lineHeight=10 base=8\npage id=0 file=\"tiny.png\"\n";
  const std::string glyph = "char id=65 x=0 y=0 width=6 height=8 xoffset=0 yoffset=2 xadvance=7 page=0\n";
  struct Case {
    std::string text, fault;
  } cases[] = {
      {"page id=0 file=\"tiny.png\"\n" + glyph, "no 'common' line"},
      {"common lineHeight=ten base=8\n" + glyph, "line 1: bad value for 'lineHeight'"},
      {common + "char id=65 x=0 y=0 width=6 height=8 xoffset=0 yoffset=2 page=0\n", "line 3: missing 'xadvance'"},
      {common + "char id=65 x=0 y=0 width=6 height=8 xoffset=0 yoffset=2 xadvance=7 page=3\n",
       "line 3: character on an undeclared page"},
      {common, "no characters"},
      // Ids that are no index: a page table of a trillion entries, a negative slot.
      {"common lineHeight=10 base=8\npage id=1e12 file=\"tiny.png\"\n" + glyph, "line 2: 'id' must be a whole number"},
      {"common lineHeight=10 base=8\npage id=-1 file=\"tiny.png\"\n" + glyph, "line 2: 'id' must be a whole number"},
      {common + "char id=4294967295 x=0 y=0 width=6 height=8 xoffset=0 yoffset=2 xadvance=7 page=0\n",
       "line 3: 'id' must be a whole number"},
      {common + "char id=65.5 x=0 y=0 width=6 height=8 xoffset=0 yoffset=2 xadvance=7 page=0\n",
       "line 3: 'id' must be a whole number"},
      {common + glyph + "kerning first=-65 second=66 amount=1\n", "line 4: 'first' must be a whole number"},
      {"common lineHeight=10 base=8\npage id=0 file=\"gone.png\"\n" + glyph, "fonts/gone.png"},
      // Damage that still parses line by line: a metric past any page, a file cut short.
      {"common lineHeight=99999999999 base=8\n" + glyph, "line 1: 'lineHeight' is 99999999999, out of range"},
      {common + "chars count=2\n" + glyph, "declares 2 characters but has 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    LogCapture log;
    // The path is used only for naming and for finding pages, which is why the missing picture is
    // reported as fonts/gone.png.
    EXPECT_FALSE(BitmapFont::parse(c.text, "fonts/broken.fnt"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(c.fault), std::string::npos) << log.errors[0];
  }

  LogCapture log;
  EXPECT_FALSE(BitmapFont::getOrLoad("fonts/nowhere.fnt"));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("fonts/nowhere.fnt"), std::string::npos);
}

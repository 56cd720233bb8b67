// The fonts the build cooks load through the engine and hold every glyph a
// label may draw, inside their page.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/BitmapFont.h"
#include "engine/render/TextureCache.h"
#include "support/LogCapture.h"

namespace {

// Returns the manifest lines that end in ".fnt", which are paths relative to the assets directory.
// A missing manifest gives an empty list, not an error; the loading test asserts against that,
// since its loop would otherwise pass without checking a font.
std::vector<std::string> cookedFonts() {
  std::ifstream manifest(std::string(DRUPELLE_ASSETS_DIR) + "/fontgen-manifest.txt");
  std::vector<std::string> fonts;
  for (std::string line; std::getline(manifest, line);) {
    // The length check comes first because size() - 4 would wrap around on a shorter line and make
    // compare throw.
    if (line.size() > 4 && line.compare(line.size() - 4, 4, ".fnt") == 0) fonts.push_back(line);
  }
  return fonts;
}

}  // namespace

TEST(CookedFonts, TheScoreFontsOfEveryCandyColourAreCooked) {
  // Looks the names up in the manifest without opening the fonts; the next test loads them.
  const std::vector<std::string> fonts = cookedFonts();
  for (const char* name : {"fonts/yellowfont.fnt", "fonts/redfont.fnt", "fonts/brownfont.fnt", "fonts/purplefont.fnt",
                           "fonts/bluefont.fnt", "fonts/greenfont.fnt"}) {
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), name), fonts.end()) << name;
  }
}

TEST(CookedFonts, EachLoadsWithAllPrintableGlyphsInsideItsPage) {
  const std::vector<std::string> fonts = cookedFonts();
  ASSERT_FALSE(fonts.empty()) << "no fontgen-manifest.txt in " << DRUPELLE_ASSETS_DIR;
  // Collects the errors of all the fonts loaded below; they are checked once after the loop.
  LogCapture log;
  for (const std::string& name : fonts) {
    SCOPED_TRACE(name);
    auto font = engine::BitmapFont::getOrLoad(std::string(DRUPELLE_ASSETS_DIR) + "/" + name);
    ASSERT_TRUE(font);
    engine::Texture* page = font->getPage(0);
    ASSERT_NE(page, nullptr);
    EXPECT_GT(font->getBase(), 0);
    EXPECT_LE(font->getBase(), font->getLineHeight());
    std::vector<uint32_t> wanted;
    // Codes 32 to 126 are the 95 printable ASCII characters; with the sign added below, 96 glyphs
    // are wanted from each font.
    for (uint32_t c = 32; c <= 126; ++c) wanted.push_back(c);
    wanted.push_back(0xD7);  // "×"
    for (uint32_t c : wanted) {
      const engine::Glyph* g = font->glyph(c);
      ASSERT_NE(g, nullptr) << "codepoint " << c;
      EXPECT_GT(g->xAdvance, 0) << "codepoint " << c;
      EXPECT_GE(g->rect.origin.x, 0);
      EXPECT_GE(g->rect.origin.y, 0);
      EXPECT_LE(g->rect.origin.x + g->rect.size.width, page->getPixelsWide()) << "codepoint " << c;
      EXPECT_LE(g->rect.origin.y + g->rect.size.height, page->getPixelsHigh()) << "codepoint " << c;
      // Ink may reach past the line (outline, shadow) only by a few pixels.
      if (c != ' ') {
        EXPECT_GE(g->yOffset, -4) << "codepoint " << c;
        // With a line height of 40, for instance, a glyph's lower edge may reach 48.
        EXPECT_LE(g->yOffset + g->rect.size.height, font->getLineHeight() + 8) << "codepoint " << c;
      }
    }
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  // These caches outlive the test, so they are emptied to keep its fonts and pages from later
  // tests in the same process.
  engine::BitmapFont::purgeCache();
  engine::TextureCache::getInstance()->removeAllTextures();
}

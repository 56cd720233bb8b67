#include "ccbnode/ScoreHint.h"

#include <string>

#include "app/BindingTables.h"
#include "engine/render/BitmapFont.h"

namespace {

// Strings made once: a floating score per cleared candy builds none.
const std::string kColourFonts[] = {"fonts/yellowfont.fnt", "fonts/redfont.fnt",  "fonts/brownfont.fnt",
                                    "fonts/purplefont.fnt", "fonts/bluefont.fnt", "fonts/greenfont.fnt"};
constexpr size_t kColourCount = sizeof kColourFonts / sizeof kColourFonts[0];

// The fonts as loaded for the level: a score switches its label by handle,
// not by name. A purge of the font cache lets them go.
struct LoadedFonts {
  uint64_t generation = 0;  // the font cache's when loaded; 0 before
  engine::RefPtr<engine::BitmapFont> fonts[kColourCount];
};

LoadedFonts& loadedFonts() {
  static LoadedFonts loaded;
  return loaded;
}

engine::BitmapFont* loadedFont(size_t colour) {
  const LoadedFonts& loaded = loadedFonts();
  return loaded.generation == engine::BitmapFont::getCacheGeneration() ? loaded.fonts[colour].get() : nullptr;
}

}  // namespace

bool ScoreHint::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<ScoreHint> members("Classes/ccbnode/ScoreHint",
                                              {member("mScoreLabel", &ScoreHint::mScoreLabel)});
  return members.assign(this, target, name, node);
}

void ScoreHint::initScore(CandyType colour, int points) {
  if (!mScoreLabel) return;
  if (colour >= CANDY_1 && colour <= CANDY_6) {
    const size_t index = size_t(colour - CANDY_1);
    engine::BitmapFont* font = loadedFont(index);
    if (!font || font != mShownFont) {
      if (font)
        mScoreLabel->setFont(font);
      else if (mScoreLabel->getBMFontFilePath() != kColourFonts[index])
        mScoreLabel->setBMFontFilePath(kColourFonts[index]);  // names a font that will not load
      mShownFont = mScoreLabel->getFont();
    }
  }
  // A pass scores every candy alike: its text is made once; and a hint
  // used again keeps the text it showed last.
  if (points == mShownPoints) return;
  mShownPoints = points;
  static int lastPoints = -1;
  static std::string lastText;
  if (points != lastPoints) {
    lastPoints = points;
    lastText = std::to_string(points);
  }
  mScoreLabel->setString(lastText);
}

void ScoreHint::loadFonts() {
  LoadedFonts& loaded = loadedFonts();
  for (size_t i = 0; i < kColourCount; ++i) loaded.fonts[i] = engine::BitmapFont::getOrLoad(kColourFonts[i]);
  loaded.generation = engine::BitmapFont::getCacheGeneration();
}

#include "ccbnode/ScoreHint.h"

#include <string>

#include "engine/io/BindMember.h"
#include "engine/render/BitmapFont.h"

namespace {

// Strings made once: a floating score per cleared candy builds none.
const std::string kColourFonts[] = {"fonts/yellowfont.fnt", "fonts/redfont.fnt",  "fonts/brownfont.fnt",
                                    "fonts/purplefont.fnt", "fonts/bluefont.fnt", "fonts/greenfont.fnt"};

}  // namespace

bool ScoreHint::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target != this || name != "mScoreLabel") return false;
  return engine::bindMember(node, name, mScoreLabel, "Classes/ccbnode/ScoreHint");
}

void ScoreHint::initScore(CandyType colour, int points) {
  if (!mScoreLabel) return;
  if (colour >= CANDY_1 && colour <= CANDY_6) {
    const std::string& font = kColourFonts[colour - CANDY_1];
    if (mScoreLabel->getBMFontFilePath() != font) mScoreLabel->setBMFontFilePath(font);
  }
  // A pass scores every candy alike: its text is made once.
  static int lastPoints = -1;
  static std::string lastText;
  if (points != lastPoints) {
    lastPoints = points;
    lastText = std::to_string(points);
  }
  mScoreLabel->setString(lastText);
}

void ScoreHint::loadFonts() {
  for (const std::string& font : kColourFonts) engine::BitmapFont::getOrLoad(font);
}

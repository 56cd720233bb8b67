#include "ccbnode/ScoreHint.h"

#include <string>

#include "engine/io/BindMember.h"
#include "engine/render/BitmapFont.h"

namespace {

const char* const kColourFonts[] = {"fonts/yellowfont.fnt", "fonts/redfont.fnt",  "fonts/brownfont.fnt",
                                    "fonts/purplefont.fnt", "fonts/bluefont.fnt", "fonts/greenfont.fnt"};

}  // namespace

bool ScoreHint::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target != this || name != "mScoreLabel") return false;
  return engine::bindMember(node, name, mScoreLabel, "Classes/ccbnode/ScoreHint");
}

void ScoreHint::initScore(CandyType colour, int points) {
  if (!mScoreLabel) return;
  if (colour >= CANDY_1 && colour <= CANDY_6) mScoreLabel->setBMFontFilePath(kColourFonts[colour - CANDY_1]);
  mScoreLabel->setString(std::to_string(points));
}

void ScoreHint::loadFonts() {
  for (const char* font : kColourFonts) engine::BitmapFont::getOrLoad(font);
}

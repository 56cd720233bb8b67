#include "ccbnode/ScoreHint.h"

#include <string>

#include "engine/io/BindMember.h"

bool ScoreHint::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target != this || name != "mScoreLabel") return false;
  return engine::bindMember(node, name, mScoreLabel, "Classes/ccbnode/ScoreHint");
}

void ScoreHint::initScore(CandyType colour, int points) {
  if (!mScoreLabel) return;
  static const char* const fonts[] = {"fonts/yellowfont.fnt", "fonts/redfont.fnt",    "fonts/brownfont.fnt",
                                      "fonts/purplefont.fnt", "fonts/bluefont.fnt",   "fonts/greenfont.fnt"};
  if (colour >= CANDY_1 && colour <= CANDY_6) mScoreLabel->setBMFontFilePath(fonts[colour - CANDY_1]);
  mScoreLabel->setString(std::to_string(points));
}

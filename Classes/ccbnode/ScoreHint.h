#pragma once
// The number that floats up where a candy scored ("ui/ccbanim/Score.ccbi"),
// in the candy's own colour. The layout's timeline moves and removes it.
#include "app/LayoutBound.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"
#include "node/BoardTypes.h"

class ScoreHint : public engine::Node, public LayoutBound {
 public:
  static engine::RefPtr<ScoreHint> create() { return engine::createNode<ScoreHint>(); }

  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;

  // A colour outside the six candy colours keeps the layout's font. The
  // label's font and text are the hint's to set: a hint that already shows
  // them touches nothing.
  void initScore(CandyType colour, int points);
  // Loads the six colour fonts now: the first score of a colour would
  // otherwise decode its picture in the middle of a move.
  static void loadFonts();

  engine::Label* getScoreLabel() const { return mScoreLabel.get(); }

 private:
  engine::RefPtr<engine::Label> mScoreLabel;
  // The label's, as set here last: the label holds the font, so the
  // pointer stays its own. Null: not known yet.
  const engine::BitmapFont* mShownFont = nullptr;
  int mShownPoints = -1;  // none yet: the layout's text
};

using ScoreHintLoader = engine::LayoutLoader<ScoreHint, engine::NodeLoader>;

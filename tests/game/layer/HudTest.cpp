// The head-up display's rules: cascade praise, the floating score's font,
// the board frame's background by level and where the goal pictures go.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "ccbnode/ScoreHint.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "support/ShownPicture.h"

namespace {

// Candies are picked by colour here, as these tests care about a candy's type and not about its
// cell.
class HudTest : public BoardFixture {
 protected:
  // Returns the first match in the grid's storage order, skipping empty cells, or null when the
  // colour is not on the board.
  Candy* firstOfType(CandyType type) const {
    for (Candy* c : layer->candyGrid)
      if (c && c->getCandyType() == type) return c;
    return nullptr;
  }
};

// Praise starts at three cascades and climbs one sound per cascade, so five gives the third. From
// six on it stays at the fourth, which the case of eleven confirms.
TEST_F(HudTest, CascadePraiseNeedsThreeRefillsAndTopsOutAtSix) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  const struct {
    int cascades;
    const char* sound;  // null: no praise
  } cases[] = {{0, nullptr},
               {2, nullptr},
               {3, "music/Combo_1nice.mp3"},
               {4, "music/Combo_2wonderful.mp3"},
               {5, "music/Combo_3excellent.mp3"},
               {6, "music/Combo_4fatastic.mp3"},
               {11, "music/Combo_4fatastic.mp3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cascades);
    // Sounds asked for by an earlier case are dropped, so the list holds what this call requested.
    engine::AudioEngine::getInstance()->clearRequests();
    // The figure is put back to another movement before each call. Otherwise "tiaoyue" could be
    // left over from the previous case and the check at the end would prove nothing.
    if (layer->girlArmature) layer->girlArmature->getAnimation()->play("yuandihuxi");
    const size_t children = layer->getChildrenCount();
    layer->addPerformanceHint(c.cascades);
    const auto& effects = engine::AudioEngine::getInstance()->getEffectRequests();
    // Without praise there must be neither a sound nor a new child, and the checks for the banner
    // and the figure are skipped.
    if (!c.sound) {
      EXPECT_TRUE(effects.empty());
      EXPECT_EQ(layer->getChildrenCount(), children);
      continue;
    }
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].path, c.sound);
    EXPECT_EQ(layer->getChildrenCount(), children + 1) << "the praise banner";
    ASSERT_NE(layer->girlArmature, nullptr);
    EXPECT_EQ(layer->girlArmature->getAnimation()->getCurrentMovementID(), "tiaoyue");
  }
}

// A normal candy's score follows its type. A colour candy's follows the colour it was set off on,
// and a cake, which has no colour, leaves the label's font alone.
TEST_F(HudTest, AFloatingScoreTakesTheFontOfItsCandysColour) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{4, 4}}, 'C');
  // Puts the colour candy in row 5, column 5: rows are stored from the top, so row 5 is string 3.
  spec.candy[8 - 5][5] = 'c';
  start(spec);
  Candy* colour = at(5, 5);
  // The type of the candy stays that of a colour candy. The colour set here is what has to choose
  // the green font.
  colour->setColorType(CANDY_6);  // a colour candy set off on greens
  const struct {
    Candy* candy;
    const char* font;
    const char* what;
  } cases[] = {
      {firstOfType(CANDY_1), "fonts/yellowfont.fnt", "colour 1"},
      {firstOfType(CANDY_2), "fonts/redfont.fnt", "colour 2"},
      {firstOfType(CANDY_3), "fonts/brownfont.fnt", "colour 3"},
      {firstOfType(CANDY_4), "fonts/purplefont.fnt", "colour 4"},
      {firstOfType(CANDY_5), "fonts/bluefont.fnt", "colour 5"},
      {colour, "fonts/greenfont.fnt", "triggered colour candy"},
      {at(4, 4), "fonts/yellowfont.fnt", "a cake keeps the layout's font"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A colour missing from the board would give a null candy, so that is caught before
    // addScoreHint() gets it.
    ASSERT_NE(c.candy, nullptr);
    ScoreHint* hint = layer->addScoreHint(c.candy, 300);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->getScoreLabel(), nullptr);
    EXPECT_EQ(hint->getScoreLabel()->getBMFontFilePath(), c.font);
    EXPECT_EQ(hint->getScoreLabel()->getString(), "300");
  }
}

// One hint is set again and again through initScore() while its label stays the same object. A
// value left over from the use before would show up in the font or the text.
TEST_F(HudTest, AFloatingScoreUsedAgainShowsItsNewScoreAndFontsLoadedSinceAPurge) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  ScoreHint* hint = layer->addScoreHint(firstOfType(CANDY_2), 300);
  ASSERT_NE(hint, nullptr);
  engine::Label* label = hint->getScoreLabel();
  ASSERT_NE(label, nullptr);
  const struct {
    CandyType colour;
    int points;
    const char* font;
    const char* text;
  } uses[] = {{CANDY_2, 600, "fonts/redfont.fnt", "600"},
              {CANDY_5, 600, "fonts/bluefont.fnt", "600"},
              {CANDY_5, 300, "fonts/bluefont.fnt", "300"}};
  for (const auto& use : uses) {
    hint->initScore(use.colour, use.points);
    EXPECT_EQ(label->getBMFontFilePath(), use.font);
    EXPECT_EQ(label->getString(), use.text);
  }
  // The fonts held for the level are the old cache's: a score takes the new one's.
  engine::BitmapFont::purgeCache();
  // The score is set before getOrLoad() is asked, so the hint has to fetch the font itself. The
  // fonts are compared by pointer because a stale font would have the same path.
  hint->initScore(CANDY_2, 300);
  EXPECT_EQ(label->getFont(), engine::BitmapFont::getOrLoad("fonts/redfont.fnt").get());
  EXPECT_EQ(label->getBMFontFilePath(), "fonts/redfont.fnt");
}

TEST_F(HudTest, TheFloatingScoresFontsAreLoadedWithTheLevel) {
  // Else the first score of a colour decodes its font's picture mid-move.
  engine::BitmapFont::purgeCache();
  engine::TextureCache::getInstance()->removeAllTextures();
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  // No score is shown before the lookup, so the pages must have come in with the level's start.
  // The six are those of the colours 1 to 6.
  for (const char* page : {"fonts/yellowfont.png", "fonts/redfont.png", "fonts/brownfont.png", "fonts/purplefont.png",
                           "fonts/bluefont.png", "fonts/greenfont.png"})
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(page), nullptr) << page;
}

// The cases stand on both sides of each change: 23 and 24, 53 and 54, 84 and 85, 114 and 115.
// Level 115 returns to the first picture.
TEST_F(HudTest, TheBoardFramesBackgroundChangesWithTheLevelBands) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  const struct {
    int level;
    const char* picture;
  } cases[] = {{23, "bg1.jpg"}, {24, "bg2.jpg"}, {53, "bg2.jpg"},  {54, "bg3.jpg"},
               {84, "bg3.jpg"}, {85, "bg4.jpg"}, {114, "bg4.jpg"}, {115, "bg1.jpg"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    layer->levelId = c.level;
    // The old frame is taken away first, so the node found under tag 300 afterwards is the one
    // initCallback() has just built for this level.
    layer->mMapParent->removeChildByTag(300);
    layer->initCallback(nullptr);
    engine::Node* frame = layer->mMapParent->getChildByTag(300);
    ASSERT_NE(frame, nullptr);
    // The background is expected as the frame's first child, so an empty frame has to fail here
    // before front() is used.
    ASSERT_FALSE(frame->getChildren().empty());
    auto* background = dynamic_cast<engine::Sprite*>(frame->getChildren().front().get());
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(showsPicture(background, c.picture)) << pictureOf(background);
    // Building the frame also has to leave a tool mask behind, and it must start hidden.
    ASSERT_NE(layer->toolMaskLayer, nullptr);
    EXPECT_FALSE(layer->toolMaskLayer->isVisible());
  }
}

// Slots count from 1, so the first goal in the list is goalInfos[1]. Three goals are given, which
// leaves slot 4 as the empty one that has to be hidden.
TEST_F(HudTest, GoalSlotsShowTheLevelsGoalsAndHideTheRest) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.goals = {{GOAL_BARFIX, 3}, {GOAL_COMBO_LIGHTNING, 2}, {GOAL_CANDY_4, 4}};
  start(spec);
  // The test supplies the pictures, counts and marks itself, and they must be in place before
  // initLevelConfig() fills them. Fresh nodes stand at x = 0, which is why slot 1's count is
  // expected there and the combo goal's at 80.
  for (int slot = 1; slot <= 4; ++slot) {
    layer->aimSprites[slot] = engine::Sprite::create();
    layer->aimLabels[slot] = engine::createNode<engine::Label>();
    layer->aimDoneMarks[slot] = engine::Sprite::create();
  }
  layer->initLevelConfig();
  const GoalInfo& first = layer->goalInfos[1];
  EXPECT_EQ(first.goalType, GOAL_BARFIX);
  EXPECT_EQ(first.goalCount, 3);
  EXPECT_TRUE(showsPicture(layer->aimSprites[1].get(), "game/barfix_t.png"));
  EXPECT_EQ(layer->aimLabels[3]->getString(), "4");
  // The wide picture of a combo goal pushes its count and mark aside.
  EXPECT_EQ(layer->aimLabels[2]->getPositionX(), 80);
  EXPECT_EQ(layer->aimDoneMarks[2]->getPositionX(), 80);
  EXPECT_EQ(layer->aimLabels[1]->getPositionX(), 0);
  // An unused slot is reset to GOAL_NONE and both its picture and its count are hidden, while slot
  // 3 with its plain goal stays visible.
  EXPECT_EQ(layer->goalInfos[4].goalType, GOAL_NONE);
  EXPECT_FALSE(layer->aimSprites[4]->isVisible());
  EXPECT_FALSE(layer->aimLabels[4]->isVisible());
  EXPECT_TRUE(layer->aimSprites[3]->isVisible());
}

// Slots without a goal keep their starting place in each case. With two goals the second picture
// goes to x = 150, or to x = 200 when it is one of the wide combo pictures.
TEST_F(HudTest, FewGoalsMoveTheirPicturesAndALightningPairGoalSitsApart) {
  const struct {
    std::vector<std::pair<int, int>> goals;
    std::vector<engine::Vec2> expected;  // slots 1 - 4
    const char* what;
  } cases[] = {
      {{{GOAL_CANDY_1, 5}}, {{143, 121}, {150, 60}, {250, 60}, {350, 60}}, "one goal"},
      {{{GOAL_CANDY_1, 5}, {GOAL_ICE, 4}}, {{50, 121}, {150, 121}, {250, 60}, {350, 60}}, "two goals"},
      {{{GOAL_CANDY_1, 5}, {GOAL_COMBO_LIGHTNING, 1}},
       {{50, 121}, {200, 121}, {250, 60}, {350, 60}},
       "a line-pair goal second"},
      {{{GOAL_CANDY_1, 5}, {GOAL_COMBO_LIGHTNING_BOMB, 1}},
       {{50, 121}, {200, 121}, {250, 60}, {350, 60}},
       "a line-and-bomb goal second"},
      {{{GOAL_CANDY_1, 5}, {GOAL_ICE, 4}, {GOAL_JAM, 3}}, {{140, 149}, {92, 86}, {178, 86}, {350, 60}}, "three goals"},
      {{{GOAL_CANDY_1, 5}, {GOAL_ICE, 4}, {GOAL_JAM, 3}, {GOAL_CANDY_2, 2}},
       {{50, 60}, {150, 60}, {250, 60}, {350, 60}},
       "four goals keep the layout"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a level with its own goals, so the previous board is removed first. There is
    // none on the first pass.
    if (layer) layer->removeFromParent();
    LevelSpec spec;
    spec.candy = quietBoard();
    spec.goals = c.goals;
    start(spec);
    for (int slot = 1; slot <= 4; ++slot) {
      layer->aimSprites[slot] = engine::Sprite::create();
      // Lays the slots out at x = 50, 150, 250 and 350 on y = 60. Those are the values in the
      // table wherever a picture is not moved, as in the case of four goals.
      layer->aimSprites[slot]->setPosition(float(slot) * 100 - 50, 60);
    }
    layer->initLevelConfig();
    for (int slot = 1; slot <= 4; ++slot)
      EXPECT_EQ(layer->aimSprites[slot]->getPosition(), c.expected[size_t(slot - 1)]) << "slot " << slot;
  }
}

}  // namespace

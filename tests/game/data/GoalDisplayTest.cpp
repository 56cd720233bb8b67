/*
 * Checks how a level's goals appear on the start panel, in the play-screen slots and on the result
 * screen, which DataHandle fills through the setGoalInfo overloads and setGoalResultInfo. The
 * fixture registers a tiny texture under each picture path, so a sprite's texture key tells which
 * picture it was given. playSlots() puts the same nodes into the returned goal map and into the
 * fixture's own maps, so a test hands over the goals and then inspects the nodes through the
 * members.
 */
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/data/DataHandleFixture.h"
#include "node/GoalPictures.h"

namespace {

using engine::Label;
using engine::RefPtr;
using engine::Sprite;

// A sprite without a texture gives an empty text, so a missing picture fails the comparison
// instead of crashing the test.
std::string pictureOf(const RefPtr<Sprite>& sprite) {
  return sprite->getTexture() ? sprite->getTexture()->getKey() : "";
}

}  // namespace

// Pictures are stand-ins keyed by their game path, so a test can read which one a sprite shows.
class GoalDisplay : public DataHandleFixture {
 protected:
  void SetUp() override {
    DataHandleFixture::SetUp();
    std::vector<std::string> pictures = {"ui/images/levelfail/gou.png", "ui/images/levelfail/chacha.png"};
    for (int goal : {1, 2, 7, 11, 14, 103, 104}) {
      pictures.push_back(goalLargePicture(goal));
      pictures.push_back(goalSmallPicture(goal));
    }
    // A single pixel is enough, since the tests compare keys and not contents.
    for (const auto& path : pictures)
      engine::TextureCache::getInstance()->addTexture(
          engine::Texture::createWithPixels(1, 1, {255, 255, 255, 255}, path), path);
  }
  void TearDown() override {
    // The texture cache is one shared instance, so the pictures registered in SetUp() would
    // otherwise still be there for later tests.
    engine::TextureCache::getInstance()->removeAllTextures();
    DataHandleFixture::TearDown();
  }

  // A play-screen goal map whose slots all have their nodes.
  std::map<int, GoalInfo> playSlots() {
    // Each call replaces the nodes in the members, so a map from an earlier call no longer matches
    // them.
    std::map<int, GoalInfo> goals;
    for (int slot = 1; slot <= 4; ++slot) {
      sprites[slot] = Sprite::create();
      marks[slot] = Sprite::create();
      labels[slot] = engine::createNode<Label>();
      goals[slot].goalSprite = sprites[slot];
      goals[slot].doneMark = marks[slot];
      goals[slot].countLabel = labels[slot];
    }
    return goals;
  }

  std::map<int, RefPtr<Sprite>> sprites, marks;
  std::map<int, RefPtr<Label>> labels;
};

TEST_F(GoalDisplay, StartPanelShowsLargePicturesAndHidesEmptySlots) {
  // Called only to fill sprites and labels; this overload takes the nodes directly, so the
  // returned goals are dropped.
  playSlots();
  EXPECT_EQ(data()->setGoalInfo(1, sprites, labels), 2);
  EXPECT_EQ(pictureOf(sprites[1]), "game/candy1.png");
  EXPECT_EQ(labels[1]->getString(), "10");
  EXPECT_EQ(pictureOf(sprites[2]), "grid/map_bg1.png");
  EXPECT_EQ(labels[2]->getString(), "5");
  for (int slot : {3, 4}) {
    EXPECT_FALSE(sprites[slot]->isVisible());
    EXPECT_FALSE(labels[slot]->isVisible());
  }
  EXPECT_EQ(data()->setGoalInfo(2, sprites, labels), 4);
  EXPECT_EQ(labels[2]->getPositionX(), 100);  // the combo goals' wide pictures push the count aside
  EXPECT_EQ(labels[3]->getPositionX(), 100);
  EXPECT_EQ(labels[1]->getPositionX(), 0);
}

TEST_F(GoalDisplay, StartPanelSkipsSlotsWithoutNodes) {
  std::map<int, RefPtr<Sprite>> onlyFirst = {{1, Sprite::create()}};
  std::map<int, RefPtr<Label>> noLabels;
  // Level 1 has two goals, but slot 2 has no sprite, so only one is counted. The missing label in
  // slot 1 does no harm.
  EXPECT_EQ(data()->setGoalInfo(1, onlyFirst, noLabels), 1);
  EXPECT_EQ(pictureOf(onlyFirst[1]), "game/candy1.png");
}

TEST_F(GoalDisplay, PlayScreenSlotsTakeTheLevelsGoals) {
  auto goals = playSlots();
  goals[1].finishCount = 4;  // kept: only the goal and its count are set
  EXPECT_EQ(data()->setGoalInfo(2, goals), 4);
  EXPECT_EQ(goals[1].goalType, GOAL_BARFIX);
  EXPECT_EQ(goals[1].goalCount, 3);
  EXPECT_EQ(goals[1].finishCount, 4);
  EXPECT_EQ(pictureOf(sprites[1]), "game/barfix_t.png");
  EXPECT_EQ(labels[4]->getString(), "4");
  EXPECT_EQ(labels[2]->getPositionX(), 80);
  EXPECT_EQ(marks[3]->getPositionX(), 80);

  // Fresh nodes, so that nothing level 2 set on the old ones can affect these checks.
  goals = playSlots();
  EXPECT_EQ(data()->setGoalInfo(1, goals), 2);
  EXPECT_EQ(goals[3].goalType, GOAL_NONE);
  EXPECT_FALSE(sprites[4]->isVisible());
  EXPECT_FALSE(labels[4]->isVisible());
  EXPECT_TRUE(sprites[1]->isVisible());

  std::map<int, GoalInfo> withoutNodes;
  // Unlike on the start panel, goals count here even without nodes, and the empty map ends up with
  // all four slots.
  EXPECT_EQ(data()->setGoalInfo(1, withoutNodes), 2);
  EXPECT_EQ(withoutNodes.size(), 4u);
}

TEST_F(GoalDisplay, ResultShowsDoneAndOpenGoals) {
  auto goals = playSlots();
  data()->setGoalInfo(2, goals);
  goals[1].finishCount = 5;  // beyond the goal of 3
  goals[2].finishCount = 1;  // of 2
  goals[4].goalType = GOAL_NONE;
  // Slot 4 was just emptied, so three of the four goals are left. Progress beyond a goal is held
  // at it, so 5 of 3 reads "3/3" and counts as done, while 1 of 2 stays open.
  EXPECT_EQ(data()->setGoalResultInfo(goals), 3);
  EXPECT_EQ(labels[1]->getString(), "3/3");
  EXPECT_EQ(labels[1]->getColor(), engine::Color3B(28, 138, 10));
  EXPECT_EQ(pictureOf(marks[1]), "ui/images/levelfail/gou.png");
  EXPECT_EQ(pictureOf(sprites[1]), "game/barfix3.png");
  EXPECT_EQ(labels[2]->getString(), "1/2");
  EXPECT_EQ(labels[2]->getColor(), engine::Color3B(218, 65, 109));
  EXPECT_EQ(pictureOf(marks[2]), "ui/images/levelfail/chacha.png");
  EXPECT_EQ(labels[2]->getPositionX(), 84);
  EXPECT_EQ(marks[2]->getPositionX(), 200);
  EXPECT_FALSE(sprites[4]->isVisible());
  EXPECT_FALSE(labels[4]->isVisible());
}

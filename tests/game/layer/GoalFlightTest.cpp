// Goal pieces fly from the board to the picture of their goal slot: every
// kind lands on its own slot and is shown there once.
#include <gtest/gtest.h>

#include <map>

#include "BoardFixture.h"
#include "engine/nodes/Sprite.h"
#include "node/PieceGoals.h"

namespace {

class GoalFlightTest : public BoardFixture {
 protected:
  // The test board has no goal display: each slot gets a picture in a
  // panel of its own, moved and scaled as the screen's panel is.
  void showGoalPictures(int slots) {
    for (int slot = 1; slot <= slots; ++slot) {
      auto panel = engine::Node::create();
      panel->setPosition(engine::Vec2(90.0f * float(slot), 1100));
      panel->setScale(0.75f);
      auto picture = engine::Sprite::create();
      picture->setPosition(engine::Vec2(40, 30));
      panel->addChild(picture);
      layer->addChild(panel, 5);
      layer->goalInfos[slot].goalSprite = picture.get();
    }
  }

  // The goal picture's point on the play layer, where flights end.
  engine::Vec2 goalPoint(int slot) {
    engine::Sprite* picture = layer->goalInfos[slot].goalSprite;
    return layer->convertToNodeSpace(picture->getParent()->convertToWorldSpace(picture->getPosition()));
  }

  // The slot a flying node is headed for, by the piece it shows.
  int slotOf(engine::Node* node) {
    auto* candy = dynamic_cast<Candy*>(node);
    return layer->isTarget(candy ? goalOfCandyType(candy->getCandyType()) : GOAL_BUBBLE);
  }

  // Every node seen flying so far; a flight's node keeps its last place once landed.
  void watchFlights() {
    for (const auto& child : layer->getChildren()) {
      if (auto* flights = dynamic_cast<GoalFlights*>(child.get())) {
        for (const auto& candy : flights->getChildren())
          if (candy->isVisible()) flown[candy.get()] = candy;
      } else if (child->getLocalZOrder() == 2) {
        flown[child.get()] = child;
      }
    }
  }

  void flyFor(int count) {
    for (int frame = 0; frame < count; ++frame) {
      frames(1);
      watchFlights();
    }
  }

  std::map<engine::Node*, engine::RefPtr<engine::Node>> flown;
};

TEST_F(GoalFlightTest, EveryKindOfPieceLandsOnItsGoalPictureAndShowsOnce) {
  struct Case {
    const char* name;
    char line;       // the piece of the line of three at the bottom left
    char above;      // the piece above the line's middle ('.' for the quiet board's)
    bool bubble;     // the line's middle candy sits in a bubble
    bool lastStage;  // the line's merge pieces are grown to their last stage
    std::vector<std::pair<int, int>> goals;
    std::map<int, int> shown;  // slot -> pieces shown when they have landed
    int sounds;                // arrivals that ring
  };
  const std::vector<Case> cases = {
      {"candies of a goal colour", '6', '.', false, false, {{GOAL_CANDY_6, 10}}, {{1, 3}}, 3},
      {"a dessert beside candies of a goal colour",
       '6',
       'd',
       false,
       false,
       {{GOAL_DESSERT, 5}, {GOAL_CANDY_6, 10}},
       {{1, 1}, {2, 3}},
       3},
      {"a bubble", '6', '.', true, false, {{GOAL_CANDY_1, 5}, {GOAL_BUBBLE, 3}}, {{1, 0}, {2, 1}}, 0},
      {"a grown merge piece", 'm', '.', false, true, {{GOAL_BARFIX, 2}}, {{1, 1}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSpec spec;
    spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}}, c.line);
    if (c.above != '.') spec.candy[size_t(8 - 1)][1] = c.above;
    spec.goals = c.goals;
    start(spec);
    showGoalPictures(int(c.goals.size()));
    engine::AudioEngine::getInstance()->clearRequests();
    flown.clear();
    if (c.bubble) at(0, 1)->setIsBubbleCandy(true);
    if (c.lastStage)
      for (int col = 0; col < 3; ++col) at(0, col)->changeCandyType(CANDY_BARFIX_3);

    layer->checkAndRemoveChain();
    watchFlights();
    flyFor(200);

    int pieces = 0;
    for (const auto& [slot, count] : c.shown) {
      EXPECT_EQ(layer->goalInfos[slot].flyCount, count) << "slot " << slot;
      EXPECT_EQ(layer->goalInfos[slot].finishCount, count) << "slot " << slot;
      pieces += count;
    }
    EXPECT_EQ(int(flown.size()), pieces);
    for (const auto& [node, keep] : flown) {
      const int slot = slotOf(node);
      ASSERT_NE(slot, 0);
      EXPECT_EQ(node->getPosition(), goalPoint(slot)) << "slot " << slot;
      EXPECT_FALSE(node->getParent() && node->isVisibleInTree()) << "gone once landed";
    }
    EXPECT_EQ(effectCount("music/candyAttack.mp3"), c.sounds);
    layer->removeFromParent();
  }
}

// The place of the goal picture is looked up once per update, not kept.
TEST_F(GoalFlightTest, AFlightGoesWhereTheGoalPictureIsWhenItTakesOff) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}});
  spec.goals = {{GOAL_CANDY_6, 10}};
  start(spec);
  showGoalPictures(1);
  layer->checkAndRemoveChain();
  flyFor(120);
  ASSERT_EQ(flown.size(), 3u);

  flown.clear();
  engine::Node* panel = layer->goalInfos[1].goalSprite->getParent();
  panel->setPosition(panel->getPosition() + engine::Vec2(-60, -40));
  at(5, 5)->changeCandyType(CANDY_6);
  layer->markRemove(at(5, 5), false);
  layer->checkAndRemoveChain();
  flyFor(120);
  ASSERT_EQ(flown.size(), 1u);
  EXPECT_EQ(flown.begin()->first->getPosition(), goalPoint(1));
  EXPECT_EQ(layer->goalInfos[1].flyCount, 4);
}

// Flying candies are kept and used again; whichever candy a flight takes,
// a later one is drawn over an earlier one, and more fly than were made.
TEST_F(GoalFlightTest, KeptCandiesFlyAgainAndDrawInTheOrderTheyTookOff) {
  std::vector<int> landed;
  auto flights = GoalFlights::create([&](int slot) { landed.push_back(slot); });
  scene->addChild(flights);
  flights->prepare(2, CANDY_1);
  ASSERT_EQ(flights->waiting(), 2u);
  auto launch = [&](CandyType type, float duration, int slot) {
    const engine::Vec2 start(100, 100);
    flights->launch(type, start, 1, {start, start, engine::Vec2(300, 900)}, duration, 0.8f, 360, slot);
  };
  auto flying = [&] {
    std::vector<Candy*> candies;
    for (const auto& child : flights->getChildren())
      if (child->isVisible()) candies.push_back(static_cast<Candy*>(child.get()));
    return candies;
  };

  launch(CANDY_1, 1.0f, 1);
  launch(CANDY_2, 0.1f, 2);
  frames(7);
  ASSERT_EQ(landed, std::vector<int>{2});
  launch(CANDY_3, 1.0f, 3);  // takes the candy that just landed, made before the first one's
  launch(CANDY_4, 1.0f, 4);  // none waits: one more is made
  EXPECT_EQ(flights->flying(), 3u);
  EXPECT_EQ(flights->getChildrenCount(), 3u);
  frames(1);
  engine::Director::getInstance()->getDisplayList();  // a headless frame draws only when asked
  std::vector<Candy*> now = flying();
  ASSERT_EQ(now.size(), 3u);
  std::map<CandyType, uint32_t> drawn;
  for (Candy* candy : now) drawn[candy->getCandyType()] = candy->getDrawOrder();
  EXPECT_LT(drawn[CANDY_1], drawn[CANDY_3]);
  EXPECT_LT(drawn[CANDY_3], drawn[CANDY_4]);

  frames(70);
  EXPECT_EQ(landed, (std::vector<int>{2, 1, 3, 4}));
  EXPECT_EQ(flights->flying(), 0u);
  EXPECT_EQ(flights->waiting(), 3u);
  EXPECT_TRUE(flying().empty());
}

}  // namespace

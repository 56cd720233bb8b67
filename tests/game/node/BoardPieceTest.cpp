// The pieces' own layer arithmetic, looks and flags.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../layer/BoardFixture.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "node/Candy.h"
#include "node/Element.h"
#include "node/GridBg.h"
#include "support/ShownPicture.h"

namespace {

// Tests board pieces one at a time, without a running game. The first tests hit, mark or change a
// piece and read back its type, picture, children and flags. The last three run frames: they
// follow a fall, then compare the candy's own fall and leave actions with the same motion built
// from standard engine actions on a plain node. Both nodes are driven by the same uneven steps and
// must match exactly at each one, so a change to the timing of these actions shows up at the frame
// where it starts to differ.
class BoardPieceTest : public BoardFixture {};

TEST_F(BoardPieceTest, ElementLayersStepDownAsTheTablesSay) {
  struct Case {
    MapType type;
    int layers;  // 0: one plain hit
    MapType after;
    const char* picture;
  };
  // The picture only changes while a layer is left: ice 3 hit twice shows ice1, but brick 3 hit
  // three times becomes MAP_NONE and still shows brick3. The bar in the last row goes at once when
  // hit through the overload with a layer count.
  const Case cases[] = {
      {MAP_ICE_3, 0, MAP_ICE_2, "grid/ice2.png"},       {MAP_ICE_2, 0, MAP_ICE_1, "grid/ice1.png"},
      {MAP_ICE_1, 0, MAP_NONE, "grid/ice1.png"},        {MAP_BRICK_3, 0, MAP_BRICK_2, "grid/brick2.png"},
      {MAP_ICE_3, 2, MAP_ICE_1, "grid/ice1.png"},       {MAP_ICE_3, 1, MAP_ICE_2, "grid/ice2.png"},
      {MAP_BRICK_3, 2, MAP_BRICK_1, "grid/brick1.png"}, {MAP_BRICK_3, 3, MAP_NONE, "grid/brick3.png"},
      {MAP_BRICK_2, 2, MAP_NONE, "grid/brick2.png"},    {MAP_ZHUZI_TOP, 1, MAP_NONE, "grid/blank.png"},
  };
  for (const Case& c : cases) {
    auto element = Element::create(2, 3, c.type);
    // A count of 0 picks the overload without arguments, which is separate code from the one that
    // takes a number of layers.
    if (c.layers == 0)
      element->doRemoveAction();
    else
      element->doRemoveAction(c.layers);
    EXPECT_EQ(element->getElementType(), c.after) << c.type << " by " << c.layers;
    EXPECT_TRUE(showsPicture(element, c.picture)) << c.type << " shows " << pictureOf(element);
  }
}

TEST_F(BoardPieceTest, ABarCracksOnItsFirstHitAndGoesOnItsSecond) {
  auto bar = Element::create(0, 0, MAP_ZHUZI_RIGHT);
  ASSERT_TRUE(bar->getIsIntact());
  bar->doRemoveAction();
  // The first hit leaves the type alone and only clears the intact flag, so the type by itself
  // does not tell a cracked bar from a whole one.
  EXPECT_EQ(bar->getElementType(), MAP_ZHUZI_RIGHT);
  EXPECT_FALSE(bar->getIsIntact());
  EXPECT_TRUE(showsPicture(bar->getChildByTag(Element::kBarTag), "game/zhuzi2.png"));
  bar->doRemoveAction();
  EXPECT_EQ(bar->getElementType(), MAP_NONE);
  EXPECT_EQ(bar->getGoalType(), GOAL_NONE);
  EXPECT_EQ(Element::create(0, 0, MAP_BRICK_2)->getElementCount(), 2);
}

TEST_F(BoardPieceTest, FloorLosesALayerPerHitAndTheFloorUnderIceGoesAtOnce) {
  auto scene3 = engine::Node::create();
  auto floor = GridBg::createGridBg(1, 1, MAP_BG_3);
  // The break effects are added to the floor's parent: the floor and three effects make four
  // children.
  scene3->addChild(floor);
  floor->doRemoveAction();
  EXPECT_EQ(floor->getGridBgType(), MAP_BG_2);
  EXPECT_TRUE(showsPicture(floor, "grid/map_bg2.png"));
  EXPECT_EQ(scene3->getChildrenCount(), 4u) << "three layers break with three effects";

  auto underIce = GridBg::createGridBg(1, 1, MAP_ICE_3);
  underIce->doRemoveAction();
  EXPECT_EQ(underIce->getGridBgType(), MAP_NONE);
  EXPECT_EQ(GridBg::createGridBg(0, 0, MAP_JAM)->getGoalType(), GOAL_NONE);
}

TEST_F(BoardPieceTest, CandyTypeAndSpecialModeChanges) {
  auto candy = Candy::createCandy(3, 4, CANDY_2);
  ASSERT_TRUE(candy);
  // The column sets x and the row sets y, each at the middle of an 84 wide cell: column 4 gives
  // 4.5 * 84 = 378 and row 3 gives 3.5 * 84 = 294.
  EXPECT_EQ(candy->getCandyPosition(), engine::Vec2(4.5f * 84, 3.5f * 84));

  candy->setComboMode(COMBO_LIGHTNING_H);
  // Once marked for removal, the candy keeps the special it had as its action, even if its mode is
  // set again. Clearing the mark lets a new mode take hold.
  candy->markNeedRemove(REMOVE_CHAIN);
  candy->setComboMode(COMBO_BOMB);
  EXPECT_EQ(candy->getComboAction(), COMBO_LIGHTNING_H) << "the old special still fires with the removal";

  candy->clearNeedRemove();
  candy->setComboMode(COMBO_COLOR);
  EXPECT_EQ(candy->getComboMode(), COMBO_COLOR);
  EXPECT_TRUE(candy->isPropsCandy());

  candy->setIsBubbleCandy(true);
  // Setting the flag a second time must not add a second bubble picture; the bubble is found by
  // its tag, 101.
  candy->setIsBubbleCandy(true);
  int bubbles = 0;
  for (const auto& child : candy->getChildren()) bubbles += child->getTag() == 101;
  EXPECT_EQ(bubbles, 1);
  candy->setIsBubbleCandy(false);
  EXPECT_EQ(candy->getChildByTag(101), nullptr);
}

TEST_F(BoardPieceTest, MapTilesBuildTheirPieces) {
  // The last argument is the candy colour to use where the tile does not fix the type itself: a
  // dessert tile ignores it, while bubble and bomb tiles keep it.
  auto dessert = Candy::createCandy(0, 0, MAP_DESSERT_3, CANDY_4);
  EXPECT_EQ(dessert->getCandyType(), CANDY_DESSERT_3);
  EXPECT_EQ(dessert->dessertLayerCount, 3);
  auto bubble = Candy::createCandy(0, 0, MAP_BUBBLE, CANDY_4);
  EXPECT_EQ(bubble->getCandyType(), CANDY_4);
  EXPECT_TRUE(bubble->getIsBubbleCandy());
  auto bomb = Candy::createCandy(0, 0, MAP_BOMB, CANDY_5);
  EXPECT_EQ(bomb->getCandyType(), CANDY_5);
  EXPECT_EQ(bomb->getComboMode(), COMBO_BOMB);
  EXPECT_EQ(Candy::createCandy(0, 0, MAP_ZHUZI_LEFT, CANDY_5)->getCandyType(), CANDY_NONE);
}

TEST_F(BoardPieceTest, DessertsAndMergePiecesStepThroughTheirStages) {
  auto dessert = Candy::createCandy(0, 0, CANDY_DESSERT_3);
  dessert->removeDessert(true);
  EXPECT_EQ(dessert->getCandyType(), CANDY_DESSERT_2);
  // The overload with a count takes that many layers; with 1 it has to match the plain call.
  dessert->removeDessert(1, true);
  EXPECT_EQ(dessert->getCandyType(), CANDY_DESSERT_1);
  dessert->removeDessert(true);
  EXPECT_EQ(dessert->getCandyType(), CANDY_NONE);
  auto deep = Candy::createCandy(0, 0, CANDY_DESSERT_3);
  deep->removeDessert(3, true);
  EXPECT_EQ(deep->getCandyType(), CANDY_NONE);

  auto piece = Candy::createCandy(0, 0, CANDY_BARFIX_2);
  piece->heti();
  EXPECT_EQ(piece->getCandyType(), CANDY_BARFIX_3);
  // The third stage is the last one, so a further merge leaves the piece as it is.
  piece->heti();
  EXPECT_EQ(piece->getCandyType(), CANDY_BARFIX_3);
  EXPECT_EQ(piece->getGoalType(), GOAL_BARFIX);
}

TEST_F(BoardPieceTest, AFallFollowsItsPointsAndAnEmptyPathDoesNothing) {
  auto candy = Candy::createCandy(0, 0, CANDY_1);
  scene->addChild(candy);
  candy->setIsNewAddDrop(true);
  candy->drop();
  // With no points to follow, drop returns without starting an action and leaves the flag for new
  // candies set.
  EXPECT_TRUE(candy->getIsNewAddDrop());
  EXPECT_EQ(candy->getNumberOfRunningActions(), 0);

  candy->setPosition(cellCentre(2, 0));
  candy->addDropPoint({1, 0});
  candy->addDropPoint({0, 1});
  // The last point is given twice, so the final leg has no length; the fall must still end and
  // empty its list.
  candy->addDropPoint({0, 1});
  candy->drop();
  EXPECT_FALSE(candy->getIsNewAddDrop());
  frames(60);
  EXPECT_EQ(candy->getPosition(), cellCentre(0, 1));
  EXPECT_EQ(candy->getNumberOfRunningActions(), 0);
  EXPECT_TRUE(candy->getDropPoints().empty());
}

// The whole fall is one action; it must move the candy as a chain of one
// eased move per leg, each started by the end of the one before, would.
TEST_F(BoardPieceTest, AFallMovesLegByLegAsAChainOfEasedMovesWould) {
  // The path mixes straight, sideways and slanting legs. The step from (5, 2) to (5, 3) stays on
  // its row and so takes no time at all.
  const std::vector<BoardPos> path = {{6, 2}, {5, 2}, {5, 3}, {4, 4}, {1, 4}, {0, 4}};
  auto candy = Candy::createCandy(0, 4, CANDY_2);
  auto chained = engine::Node::create();
  scene->addChild(candy);
  scene->addChild(chained);
  for (engine::Node* node : {static_cast<engine::Node*>(candy.get()), chained.get()})
    node->setPosition(cellCentre(9, 2));
  for (const BoardPos& p : path) candy->addDropPoint(p);
  candy->drop();

  size_t next = 0;
  int landedAt = -1, frame = 0;
  // Starts one leg and calls itself from that leg's end. It captures the locals by reference, so
  // they must stay alive while the chain runs.
  std::function<void()> leg = [&] {
    if (next == path.size()) {
      landedAt = frame;
      return;
    }
    const engine::Vec2 target = cellCentre(path[next].first, path[next].second);
    ++next;
    // Only the height counts, as in a free fall: one row of 84 takes 0.1 * sqrt(2 * 84 / 30),
    // about 0.24 s, and three rows about 0.41 s.
    const float duration = 0.1f * std::sqrt(2.0f * std::fabs(chained->getPositionY() - target.y) / 30.0f);
    chained->runAction(engine::Sequence::create(engine::EaseIn::create(engine::MoveTo::create(duration, target), 2.0f),
                                                engine::CallFunc::create([&] { leg(); })));
  };
  // The first leg starts from a callback within a frame, as the later ones do.
  chained->runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([&] { leg(); })));

  // Uneven frames, as a desktop's real clock gives them.
  const float steps[] = {1.0f / 60, 1.0f / 144, 1.0f / 30, 0.05f, 1.0f / 60, 0.001f};
  // The six steps add up to about 0.125 s and the path takes about 1.5 s, so 200 frames leave
  // ample room; the limit only stops a fall that does not land.
  for (; frame < 200 && landedAt < 0; ++frame) {
    engine::Director::getInstance()->mainLoop(steps[frame % 6]);
    // Compared without a tolerance: both nodes must do the same arithmetic, including the time
    // lost or carried over between legs.
    ASSERT_EQ(candy->getPosition(), chained->getPosition()) << "frame " << frame;
    ASSERT_EQ(candy->getAnimationManager()->getRunningSequenceName().empty(), landedAt < 0) << "frame " << frame;
    if (landedAt < 0) {
      // A point leaves the list when its leg starts: during the first leg next is 1 and five of
      // the six points remain.
      EXPECT_EQ(candy->getDropPoints().size(), path.size() - next) << "frame " << frame;
    }
  }
  EXPECT_EQ(candy->getPosition(), cellCentre(0, 4));
  EXPECT_EQ(candy->getAnimationManager()->getRunningSequenceName(), "fall") << "it lands with the squash";
}

// The leave is one reusable action; it must shrink and end on the frames
// a sequence of an eased-back-in scale to 0 and a call would, both when it
// shrinks and when it only waits, and again when it runs a second time.
TEST_F(BoardPieceTest, ALeaveShrinksAndEndsAsAnEasedScaleAndACallWould) {
  auto candy = Candy::createCandy(0, 4, CANDY_2);
  auto chained = engine::Node::create();
  scene->addChild(candy);
  scene->addChild(chained);
  const float steps[] = {1.0f / 60, 1.0f / 144, 1.0f / 30, 0.05f, 1.0f / 60, 0.001f};
  // Runs 0 and 2 shrink, runs 1 and 3 only wait, so each kind is repeated on the same candy after
  // the other has been used.
  for (int run = 0; run < 4; ++run) {
    const bool shrink = run % 2 == 0;
    // Each run needs a fresh scale, since a shrink ends at 0. Different values for x and y show
    // whether each axis starts from its own scale.
    for (engine::Node* node : {static_cast<engine::Node*>(candy.get()), chained.get()}) node->setScale(0.8f, 1.2f);
    int candyEnded = -1, chainEnded = -1, frame = 0;
    candy->leave(shrink, 0.33f, [&](engine::Node* node) {
      EXPECT_EQ(node, candy.get());
      candyEnded = frame;
    });
    engine::RefPtr<engine::FiniteTimeAction> first;
    if (shrink)
      first = engine::EaseBackIn::create(engine::ScaleTo::create(0.33f, 0));
    else
      first = engine::DelayTime::create(0.33f);
    chained->runAction(
        engine::Sequence::create(first, engine::CallFuncN::create([&](engine::Node*) { chainEnded = frame; })));
    for (; frame < 100 && chainEnded < 0; ++frame) {
      // Adding the run number shifts the pattern of steps, so the runs do not end on the same
      // timing.
      engine::Director::getInstance()->mainLoop(steps[(frame + run) % 6]);
      ASSERT_EQ(candy->getScaleX(), chained->getScaleX()) << "run " << run << ", frame " << frame;
      ASSERT_EQ(candy->getScaleY(), chained->getScaleY()) << "run " << run << ", frame " << frame;
      // Both values stay at -1 until the end, so this also fails if only one of the two has
      // finished.
      ASSERT_EQ(candyEnded, chainEnded) << "run " << run << ", frame " << frame;
    }
    // If neither had ended within 100 frames, the comparisons above would still hold at -1 each;
    // this catches that case.
    ASSERT_GE(chainEnded, 0);
    EXPECT_EQ(candy->getNumberOfRunningActions(), 0) << "run " << run;
  }
}

}  // namespace

// Obstacles and collectables: what removals do to the pieces around them.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

// Boards here are driven step by step: checkAndRemoveChain() settles hits and goal counts at once,
// finishAnimations() lets the removed pieces leave, and fillVacancies() refills the cells.
class ObstacleTest : public BoardFixture {
 protected:
  // Builds one map layer with the same piece on the given cells and '.' elsewhere. Strings run
  // from the top row down, so cell (1,1) is rows[7][1].
  static std::vector<std::string> layerWith(const std::vector<BoardPos>& cells, char piece) {
    std::vector<std::string> rows(9, ".........");
    for (auto [row, col] : cells) rows[size_t(8 - row)][size_t(col)] = piece;
    return rows;
  }
  // Goals are numbered from 1, and the count read is what has been collected so far, not what is
  // left.
  int goal(int slot = 1) { return layer->goalInfos[slot].finishCount; }
};

// The brick is touched from below by (0,1) and from the left by (1,0). Each takes a layer, so a
// brick of two breaks in a single removal and the goal counts 2.
TEST_F(ObstacleTest, BricksBreakLayerByLayerAndFreeTheirCell) {
  LevelSpec spec;
  // An L of sixes around a two-layer brick at (1, 1): two of its pieces touch the brick.
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}});
  spec.element = layerWith({{1, 1}}, '2');
  spec.candy[size_t(8 - 1)][1] = '.';  // a brick's cell has no candy tile
  spec.goals = {{GOAL_BRICK, 5}};
  start(spec);
  ASSERT_EQ(typeAt(1, 1), CANDY_BRICK_HOLD);
  layer->checkAndRemoveChain();
  EXPECT_TRUE(layer->brickList.empty());
  EXPECT_EQ(goal(), 2);
  // The brick is gone from the list while its placeholder candy still stands in the cell. The cell
  // empties when the animation ends, and not before that can fillVacancies() put a new candy
  // there.
  EXPECT_FALSE(at(1, 1)->getIsBrickHold());
  finishAnimations();
  EXPECT_EQ(at(1, 1), nullptr) << "freed 0.33 s after the brick broke";
  layer->fillVacancies();
  EXPECT_NE(at(1, 1), nullptr);
}

// The blast removes the candies left and right of the brick as well as crossing its cell. If those
// neighbours also counted, the brick would lose more than one layer; it must go from three to two.
TEST_F(ObstacleTest, ALineBlastTakesTheLayersMarkedOnTheBrickNotOnePerNeighbour) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.element = layerWith({{4, 4}}, '3');
  spec.candy[size_t(8 - 4)][4] = '.';
  spec.goals = {{GOAL_BRICK, 5}};
  start(spec);
  at(4, 0)->setComboMode(COMBO_LIGHTNING_H);
  layer->markRemove(at(4, 0), false);
  layer->checkAndRemoveChain();
  // Checked as a fatal assertion, since front() on an empty list would be undefined.
  ASSERT_EQ(layer->brickList.size(), 1u);
  EXPECT_EQ(layer->brickList.front()->getElementType(), MAP_BRICK_2);
  EXPECT_EQ(goal(), 1);
}

TEST_F(ObstacleTest, ABarIsHitOnlyWhenBothOfItsSidesClear) {
  LevelSpec spec;
  spec.goals = {{GOAL_ZHUZI, 1}};
  // Both sides of the bar at (0, 1)'s right edge go: a hit.
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}});
  // The right edge of (0,1) is the border with (0,2), and the line of three clears both cells.
  // This first hit cracks the bar but does not yet count for the goal.
  spec.slide = layerWith({{0, 1}}, 'r');
  start(spec);
  layer->checkAndRemoveChain();
  ASSERT_EQ(layer->zhuziList.size(), 1u);
  EXPECT_FALSE(layer->zhuziList.front()->getIsIntact());
  EXPECT_EQ(goal(), 0) << "a cracked bar counts nothing yet";
  layer->removeFromParent();

  // Only one side goes: no hit.
  spec.candy = quietBoardWith({{0, 1}, {1, 1}, {2, 1}});
  start(spec);
  layer->checkAndRemoveChain();
  EXPECT_TRUE(layer->zhuziList.front()->getIsIntact());
  layer->removeFromParent();

  // A row blast crosses the cell: its left and right bars are hit, its top bar is not.
  spec.candy = quietBoard();
  spec.slide = layerWith({{4, 3}}, 'r');
  spec.slide[size_t(8 - 4)][5] = 't';
  start(spec);
  // A bar takes two hits: the first cracks it, the second removes it and counts 1. The board is
  // refilled in between so that (4,0) holds a candy again.
  for (int hit = 0; hit < 2; ++hit) {
    // Fetched anew in each round, because the candy of the first blast has been removed.
    Candy* line = at(4, 0);
    line->setComboMode(COMBO_LIGHTNING_H);
    layer->markRemove(line, false);
    layer->checkAndRemoveChain();
    finishAnimations();
    layer->fillVacancies();
    finishAnimations();
  }
  ASSERT_EQ(layer->zhuziList.size(), 1u) << "the right bar went on its second hit";
  EXPECT_EQ(layer->zhuziList.front()->getElementType(), MAP_ZHUZI_TOP);
  EXPECT_TRUE(layer->zhuziList.front()->getIsIntact());
  EXPECT_EQ(goal(), 1);
}

// One jam cell at (0,0) is enough to cover the whole removed group. The four other cells are new,
// so the goal counts 4, and with the two at the start the list grows to 6. The jam at (5,5) lies
// outside the group and does not spread.
TEST_F(ObstacleTest, JamSpreadsOverTheWholeGroupAndCountsNewCellsOnly) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}});
  spec.bg = layerWith({{0, 0}, {5, 5}}, 'j');
  spec.goals = {{GOAL_JAM, 10}};
  start(spec);
  layer->checkAndRemoveChain();
  for (BoardPos cell : {BoardPos(0, 0), BoardPos(0, 1), BoardPos(0, 2), BoardPos(1, 2), BoardPos(2, 2)})
    EXPECT_TRUE(layer->hasJam(cell.first, cell.second)) << cell.first << "," << cell.second;
  EXPECT_EQ(goal(), 4) << "the cell that had jam already counts nothing";
  EXPECT_EQ(layer->jamList.size(), 6u);
}

// The match below (1,1) takes one of its three layers, then the blast takes one of two from (6,4).
// The goal adds up over both, 1 + 1 = 2.
TEST_F(ObstacleTest, DessertsLoseLayersByNeighbourAndByBlast) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}});
  spec.candy[size_t(8 - 1)][1] = 'f';  // three layers above the line's middle
  spec.candy[size_t(8 - 6)][4] = 'e';  // two layers in row 6
  spec.goals = {{GOAL_DESSERT, 5}};
  start(spec);
  layer->checkAndRemoveChain();
  EXPECT_EQ(typeAt(1, 1), CANDY_DESSERT_2);
  EXPECT_EQ(goal(), 1);
  finishAnimations();
  // finishCount rises with the hit itself, while flyCount follows once the flight has ended, so it
  // is read after the animations.
  EXPECT_EQ(layer->goalInfos[1].flyCount, 1) << "one dessert flew to the goal";

  Candy* line = at(6, 0);
  line->setComboMode(COMBO_LIGHTNING_H);
  layer->markRemove(line, false);
  layer->checkAndRemoveChain();
  EXPECT_EQ(typeAt(6, 4), CANDY_DESSERT_1) << "one layer from the blast, none from the direct neighbours";
  EXPECT_EQ(goal(), 2);
}

// The board has no line, so the cake resting on its box is the one thing checkAndRemoveChain() can
// act on. The cake counts at once but leaves its cell with the animation, and touches stay blocked
// meanwhile.
TEST_F(ObstacleTest, ACakeOnABoxIsCollectedWithoutAMatch) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 4}}, 'C');
  spec.box = layerWith({{0, 4}}, 'x');
  spec.goals = {{GOAL_CAKE, 2}};
  start(spec);
  layer->checkAndRemoveChain();
  EXPECT_EQ(goal(), 1);
  EXPECT_TRUE(layer->needFill());
  EXPECT_FALSE(layer->canTouch()) << "the move goes on until the cell is filled";
  finishAnimations();
  EXPECT_EQ(at(0, 4), nullptr);
  EXPECT_EQ(layer->cakeBoxList.size(), 1u) << "the box stays for the next cake";
}

TEST_F(ObstacleTest, BubblesCountOnlyWhenTheyAreAGoal) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}});
  start(spec);
  at(0, 1)->setIsBubbleCandy(true);
  // The first board is already built without this goal. It is set for the second start() below.
  spec.goals = {{GOAL_BUBBLE, 3}};
  layer->checkAndRemoveChain();
  EXPECT_TRUE(at(0, 1)->getIsNeedRemove()) << "without the goal the bubble simply goes with its candy";
  EXPECT_EQ(effectCount("music/bubble.mp3"), 0);
  layer->removeFromParent();

  start(spec);
  at(0, 1)->setIsBubbleCandy(true);
  layer->checkAndRemoveChain();
  // With the goal the bubble counts once and makes its sound, from the same line that passed it
  // over above.
  EXPECT_EQ(goal(), 1);
  EXPECT_EQ(effectCount("music/bubble.mp3"), 1);
}

// The row blast crosses the floor at (4,2), which drops from two layers to one. The brick at (5,2)
// touches that cell from above, but a blast, unlike a match, does not hit the neighbours of what
// it sweeps.
TEST_F(ObstacleTest, FloorsUnderRemovedCandiesLoseALayerAndDirectRemovalsSpareNeighbours) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.bg = layerWith({{4, 2}}, '2');
  spec.element = layerWith({{5, 2}}, '1');
  spec.candy[size_t(8 - 5)][2] = '.';
  spec.goals = {{GOAL_MAP_BG, 5}, {GOAL_BRICK, 1}};
  start(spec);
  at(4, 0)->setComboMode(COMBO_LIGHTNING_H);
  layer->markRemove(at(4, 0), false);
  layer->checkAndRemoveChain();
  EXPECT_EQ(goal(1), 1);
  EXPECT_EQ(layer->mapBgList.front()->getGridBgType(), MAP_BG_1);
  EXPECT_EQ(goal(2), 0) << "the swept candy below the brick was removed directly";
}

}  // namespace

// Gravity and refill, settled in the model by one fillVacancies call.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

// Checks where candies end up, and by which path, after cells are emptied and fillVacancies is
// called once. Tests clear cells with empty(), call fillVacancies, and can read the new grid at
// once, because the model is settled before the falls are played. Candy pointers are taken before
// the fill, since afterwards the same cell may hold another candy; comparing them tells a fallen
// candy from a new one.
class GravityTest : public BoardFixture {
 protected:
  static std::vector<std::string> layerWith(const std::vector<BoardPos>& cells, char piece) {
    std::vector<std::string> rows(9, ".........");
    // The text runs from the top row down, so cell (3, 2) is rows[5][2].
    for (auto [row, col] : cells) rows[size_t(8 - row)][size_t(col)] = piece;
    return rows;
  }
  void empty(const std::vector<BoardPos>& cells) {
    // Goes through the layer's own end-of-action callback instead of writing to the grid; nothing
    // falls until fillVacancies is called.
    for (auto [row, col] : cells) layer->actionEndCallback(at(row, col));
  }
  static std::vector<BoardPos> path(Candy* c) { return c->getDropPoints(); }
};

TEST_F(GravityTest, CandiesFallStraightAndNewOnesEnterInAClosedFileAboveTheTop) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  Candy* above = at(3, 0);
  empty({{1, 0}, {2, 0}});
  empty({{6, 1}, {7, 1}, {8, 1}});
  layer->fillVacancies();
  EXPECT_EQ(at(1, 0), above);
  // One point for a fall of two cells: a straight drop is a single move to its end.
  EXPECT_EQ(path(above), std::vector<BoardPos>({{1, 0}}));
  for (int k = 0; k < 3; ++k) {
    Candy* fresh = at(6 + k, 1);
    ASSERT_TRUE(fresh && fresh->getIsNewAddDrop() == false) << "its fall has begun";
    // Starts at rows 9, 10 and 11 for targets 6, 7 and 8: each falls three cells, so the file
    // keeps its spacing.
    EXPECT_EQ(fresh->getPosition(), cellCentre(8 + 1 + k, 1)) << "starts " << k + 1 << " above the top";
  }
  finishAnimations();
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col) {
      ASSERT_NE(at(row, col), nullptr);
      EXPECT_EQ(at(row, col)->getPosition(), cellCentre(row, col));
    }
}

TEST_F(GravityTest, SeveralGapsInOneColumnCloseInOrderAndTheNewCandiesFollowInOneFile) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  std::vector<Candy*> standing;
  // The gaps will be rows 1, 4 and 5, so these five close up to rows 1 to 5: row 2 falls to 1, row
  // 3 to 2, and rows 6, 7, 8 to 3, 4, 5.
  for (int row : {2, 3, 6, 7, 8}) standing.push_back(at(row, 0));
  empty({{1, 0}, {4, 0}, {5, 0}});
  layer->fillVacancies();
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(at(1 + k, 0), standing[size_t(k)]) << "the pieces keep their order, each one move down";
    EXPECT_EQ(path(standing[size_t(k)]), std::vector<BoardPos>({{1 + k, 0}}));
  }
  for (int k = 0; k < 3; ++k) {
    Candy* fresh = at(6 + k, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getPosition(), cellCentre(9 + k, 0)) << "new candy " << k + 1 << " of one closed file";
  }
}

TEST_F(GravityTest, IceAndBarsStopStraightFallsButNotDiagonalOnes) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.obstacle = layerWith({{3, 2}}, '1');
  spec.slide = layerWith({{3, 5}}, 'b');
  start(spec);
  Candy* iced = at(3, 2);
  Candy* barred = at(3, 5);
  // Both gaps lie right under a held candy, so whatever fills them has to come in from the side.
  empty({{2, 2}, {2, 5}});
  layer->fillVacancies();
  EXPECT_EQ(at(3, 2), iced) << "an ice-locked candy does not fall";
  EXPECT_EQ(at(3, 5), barred) << "nor does one standing on a bar";
  ASSERT_NE(at(2, 2), nullptr);
  ASSERT_NE(at(2, 5), nullptr);
  EXPECT_EQ(path(at(2, 2)).back(), BoardPos(2, 2));
  EXPECT_NE(at(2, 2)->getDropPoints().size(), 0u);
}

TEST_F(GravityTest, HolesStopAColumnUnlessTheLevelLetsCandiesThrough) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.color = {"#########", "#########", "#########", "#########", "#########",
                "####.####", "#########", "#########", "#########"};
  spec.candy[size_t(8 - 3)][4] = '.';  // no candy tile in the hole
  start(spec);
  Candy* aboveHole = at(4, 4);
  empty({{2, 4}});
  layer->fillVacancies();
  EXPECT_EQ(at(4, 4), aboveHole) << "without isDrop the hole holds the column";
  ASSERT_NE(at(2, 4), nullptr);
  // Drop points show that the candy in (2, 4) moved there, past a column that held still.
  EXPECT_EQ(at(2, 4)->getDropPoints().empty(), false);
  layer->removeFromParent();

  spec.isDrop = 1;
  start(spec);
  // Looked up again because start() has built a new board and the old pointers belong to the
  // removed one.
  aboveHole = at(4, 4);
  Candy* hole = at(3, 4);
  empty({{2, 4}});
  layer->fillVacancies();
  EXPECT_EQ(at(2, 4), aboveHole) << "through the hole in one move";
  EXPECT_EQ(path(aboveHole), std::vector<BoardPos>({{2, 4}}));
  // The hole's grid entry is unchanged: the falling candy passes it without being stored there.
  EXPECT_EQ(at(3, 4), hole);
}

TEST_F(GravityTest, AColumnWithoutEntryIsFedFromItsNeighbours) {
  LevelSpec spec;
  spec.candy = quietBoard();
  // The list counts from 1, so the missing 5 is column 4. Its cell (7, 4) can be fed from (8, 3)
  // or (8, 5), and the test accepts either side.
  spec.dropCols = "1,2,3,4,6,7,8,9";  // column 4 (0-based) gets nothing new
  start(spec);
  Candy* upperLeft = at(8, 3);
  Candy* upperRight = at(8, 5);
  empty({{8, 4}, {7, 4}});
  layer->fillVacancies();
  EXPECT_TRUE(at(7, 4) == upperLeft || at(7, 4) == upperRight) << "a diagonal slide, never a new candy";
  EXPECT_EQ(at(8, 4), nullptr) << "the top cell of such a column has nothing above it";
}

TEST_F(GravityTest, BubblesEnterWhileTheGoalWantsThem) {
  LevelSpec spec;
  spec.candy = quietBoard();
  // Counted from 1 as well: this is column 0, the one emptied below.
  spec.bubbleDropCols = "1";
  spec.goals = {{GOAL_BUBBLE, 1}};
  start(spec);
  empty({{8, 0}});
  layer->fillVacancies();
  EXPECT_TRUE(at(8, 0)->getIsBubbleCandy()) << "none on the board, one wanted";
  EXPECT_EQ(layer->getOverBubble(), 1);
  // Two cells open this time, one of them the bubble's own, and the count must still end at 1
  // instead of growing with each new candy.
  empty({{8, 0}, {7, 0}});
  layer->fillVacancies();
  EXPECT_EQ(layer->getOverBubble(), 1) << "the goal's remaining count is met by what stands";
}

}  // namespace

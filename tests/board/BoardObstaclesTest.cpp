// Bricks, desserts, bars and jam on boards written as text.
#include <gtest/gtest.h>

#include "AsciiBoard.h"

namespace {

const std::vector<std::string> kNone = blankRows();

// A layer with only its bottom rows written, the top row of those first.
std::vector<std::string> bottomRows(std::vector<std::string> rows) {
  std::vector<std::string> layer = kNone;
  for (size_t k = 0; k < rows.size(); ++k) layer[9 - rows.size() + k] = rows[k];
  return layer;
}

AsciiLevel quietWithBottom(std::vector<std::string> rows) {
  AsciiLevel text{kQuiet};
  for (size_t k = 0; k < rows.size(); ++k) text.pieces[9 - rows.size() + k] = rows[k];
  return text;
}

struct Fixture {
  explicit Fixture(const AsciiLevel& text) : board(asciiLevelRules(text), asciiPieces(text), random) {}
  ScriptedRandom random;
  Board board;
};

TEST(BoardObstacles, EachRemovalBesideABrickTakesOneLayerAndTheLastFreesTheCell) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int layersLeft;
  };
  // A three on row 0 ends beside the brick at (0,3); a column three at
  // column 4 touches it too when written.
  const Case cases[] = {
      {"one removal beside", {"111X64231"}, 1},
      {"two removals beside", {"123426123", "456123456", "111X24231"}, 0},
  };
  for (const Case& c : cases) {
    AsciiLevel text = quietWithBottom(c.rows);
    text.bricks = bottomRows({"...2....."});
    text.goals = {{GOAL_BRICK, 9}};
    Fixture f(text);
    ASSERT_TRUE(f.board.chainPass()) << c.name;
    EXPECT_EQ(f.board.brickLayers(0, 3), c.layersLeft) << c.name;
    EXPECT_EQ(f.board.goals()[1].done, 2 - c.layersLeft) << c.name;
    EXPECT_EQ(f.board.at(0, 3).present(), c.layersLeft > 0) << c.name;
    f.board.fall();
    // A broken brick's cell fills like any other; a standing one holds.
    EXPECT_EQ(f.board.at(0, 3).type == CANDY_BRICK_HOLD, c.layersLeft > 0) << c.name;
    EXPECT_TRUE(f.board.at(0, 3).present()) << c.name;
  }
}

TEST(BoardObstacles, ALineBlastHitsWhatItSweepsOnceAndNothingBesideIt) {
  // A row lightning in a three on row 0 sweeps a dessert, a brick, a floor
  // and the bars along the row; the candies it sweeps beside them are
  // removed outright and hit nothing themselves.
  AsciiLevel text = quietWithBottom({"a114v6X31"});
  text.bricks = bottomRows({"......3.."});
  text.floor = bottomRows({".....1..."});
  text.bars = bottomRows({".......rt"});
  text.goals = {{GOAL_BRICK, 9}, {GOAL_DESSERT, 9}};
  Fixture f(text);
  ASSERT_TRUE(f.board.chainPass());
  EXPECT_EQ(f.board.brickLayers(0, 6), 2);
  EXPECT_EQ(f.board.at(0, 4).type, CANDY_DESSERT_1);
  EXPECT_EQ(f.board.goals()[1].done, 1);
  EXPECT_EQ(f.board.goals()[2].done, 1);
  EXPECT_EQ(f.board.floorLayers(0, 5), 0);
  EXPECT_TRUE(f.board.barCracked(0, 7));   // across the row's way
  EXPECT_FALSE(f.board.barCracked(0, 8));  // along it
}

TEST(BoardObstacles, ARemovalBesideADessertPeelsOneLayerAndAnEatenOneLeavesItsCell) {
  struct Case {
    char dessert;
    CandyType after;
  };
  for (const Case& c : {Case{'w', CANDY_DESSERT_2}, Case{'u', CANDY_NONE}}) {
    AsciiLevel text = quietWithBottom({std::string("111") + c.dessert + "64231"});
    text.goals = {{GOAL_DESSERT, 9}};
    Fixture f(text);
    ASSERT_TRUE(f.board.chainPass()) << c.dessert;
    EXPECT_EQ(f.board.goals()[1].done, 1) << c.dessert;
    const Piece& left = f.board.at(0, 3);
    EXPECT_EQ(left.present() ? left.type : CANDY_NONE, c.after) << c.dessert;
  }
}

TEST(BoardObstacles, ABarBreaksOnTheSecondPassThatClearsBothItsSides) {
  // Row 0's three clears across the bars at (0,0) and (0,2), not across
  // the one towards (0,3) nor the one under (1,1).
  AsciiLevel text = quietWithBottom({"111564231"});
  text.bars = bottomRows({".b.......", "r.ll....."});
  text.goals = {{GOAL_ZHUZI, 9}};
  Fixture f(text);
  ASSERT_TRUE(f.board.chainPass());
  EXPECT_TRUE(f.board.barCracked(0, 0));
  EXPECT_TRUE(f.board.barCracked(0, 2));
  EXPECT_FALSE(f.board.barCracked(0, 3));
  EXPECT_FALSE(f.board.barCracked(1, 1));
  EXPECT_EQ(f.board.goals()[1].done, 0);

  for (int col = 0; col < 3; ++col) {
    f.board.at(0, col) = Piece();
    f.board.at(0, col).id = 100 + uint32_t(col);
    f.board.at(0, col).type = CANDY_1;
  }
  ASSERT_TRUE(f.board.chainPass());
  EXPECT_EQ(f.board.barAt(0, 0), 0);
  EXPECT_EQ(f.board.barAt(0, 2), 0);
  EXPECT_EQ(f.board.barAt(0, 3), MAP_ZHUZI_LEFT);
  EXPECT_EQ(f.board.goals()[1].done, 2);
}

TEST(BoardObstacles, ABarOpensForSwapsWhenItBreaks) {
  AsciiLevel text{kQuiet};
  text.bars = bottomRows({"....b....", "........."});
  Fixture f(text);
  EXPECT_EQ(f.board.swap(BoardPos(1, 4), BoardPos(0, 4)), Board::Swap::Refused);
  f.board.hitBarsAcross(cellIndex(1, 4), false);
  EXPECT_EQ(f.board.swap(BoardPos(1, 4), BoardPos(0, 4)), Board::Swap::Refused);  // cracked still stands
  f.board.hitBarsAcross(cellIndex(1, 4), false);
  EXPECT_EQ(f.board.swap(BoardPos(1, 4), BoardPos(0, 4)), Board::Swap::Undone);
}

TEST(BoardObstacles, WhatCannotFallThroughIsPassedByDiagonalSlides) {
  struct Case {
    const char* name;
    std::vector<std::string> rows, bricks, bars;
    bool isDrop;
    CandyType below;  // what fills (0,4): the piece from (2,4) or (1,3)
  };
  const Case cases[] = {
      {"a hole the level lets candies fall through", {"564231564", "4561#3456", "2315.4231"}, {}, {}, true, CANDY_3},
      {"a brick", {"564231564", "4561X3456", "2315.4231"}, {".........", "....1....", "........."}, {}, true, CANDY_1},
      {"a bar under a candy",
       {"564231564", "456123456", "2315.4231"},
       {},
       {".........", "....b....", "........."},
       false,
       CANDY_1},
  };
  for (const Case& c : cases) {
    AsciiLevel text = quietWithBottom(c.rows);
    if (!c.bricks.empty()) text.bricks = bottomRows(c.bricks);
    if (!c.bars.empty()) text.bars = bottomRows(c.bars);
    text.isDrop = c.isDrop;
    Fixture f(text);
    f.board.fall();
    EXPECT_EQ(f.board.at(0, 4).type, c.below) << c.name;
  }
}

TEST(BoardObstacles, JamSpreadsOverAGroupAndTheBlastsItsSpecialsFire) {
  // Jam under (0,0) spreads over the three; the bomb the three fires then
  // stands on jam and spreads it over its area. Jam already there counts
  // nothing.
  AsciiLevel text = quietWithBottom({"11m564231"});
  text.floor = bottomRows({"j.j......"});
  text.goals = {{GOAL_JAM, 20}};
  Fixture f(text);
  ASSERT_TRUE(f.board.chainPass());
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col)
      EXPECT_EQ(f.board.hasJam(row, col), (row == 0 && col <= 3) || (row == 1 && col >= 1 && col <= 3)) << row << col;
  EXPECT_EQ(f.board.goals()[1].done, 5);
}

TEST(BoardObstacles, JamSpreadsOverALineOfMergePiecesToo) {
  AsciiLevel text = quietWithBottom({"xxx564231"});
  text.floor = bottomRows({"..j......"});
  Fixture f(text);
  ASSERT_TRUE(f.board.chainPass());
  for (int col = 0; col < 4; ++col) EXPECT_EQ(f.board.hasJam(0, col), col < 3) << col;
}

}  // namespace

// Merge pieces on boards written as text: lined up, they gather in one
// cell and that piece grows a stage.
#include <gtest/gtest.h>

#include "AsciiBoard.h"

namespace {

// Without the goal the last stage stays 'z'. With it, a merge that ends at the last stage leaves
// the board and counts one, so both 'y' and 'z' give '.', while 'x' only grows to 'y'.
TEST(BoardMerge, ASwappedLineGathersOnTheSwappedPieceAndGrowsIt) {
  struct Case {
    char stage;
    bool goal;
    char grown;  // at the swapped piece's cell; '.' when it flew to the goal
  };
  const Case cases[] = {{'x', false, 'y'}, {'y', false, 'z'}, {'z', false, 'z'},
                        {'x', true, 'y'},  {'y', true, '.'},  {'z', true, '.'}};
  for (const Case& c : cases) {
    const std::string name = std::string(1, c.stage) + (c.goal ? " with the goal" : "");
    AsciiLevel text{kQuiet};
    // Swapping (1,1) down lines up row 0; the line alone would gather at its rightmost piece.
    text.pieces[8] = std::string(1, c.stage) + "3" + c.stage + "564231";
    // The swap brings this piece down between the two on row 0, so the line covers columns 0 to 2
    // and must gather at (0,1), not at (0,2).
    text.pieces[7] = std::string("4") + c.stage + "6123456";
    if (c.goal) text.goals = {{GOAL_BARFIX, 4}};
    ScriptedRandom random;
    Board board(asciiLevelRules(text), asciiPieces(text), random);
    ASSERT_EQ(board.swap(BoardPos(1, 1), BoardPos(0, 1)), Board::Swap::Made) << name;
    ASSERT_TRUE(board.chainPass()) << name;
    // No fall has run yet, so the cells the other two pieces left still read as '.'.
    EXPECT_EQ(asciiRows(board)[8].substr(0, 3), std::string(".") + c.grown + ".") << name;
    EXPECT_EQ(board.score(), 0) << name << ": merges do not score";
    EXPECT_EQ(board.goals()[1].done, c.grown == '.' ? 1 : 0) << name;
  }
}

// A straight five wins over a crossing: its seven pieces gather at the top (4,1), not where the
// lines meet at (2,1). The L has no such five and uses its corner.
TEST(BoardMerge, WithoutASwapTheLinesShapeChoosesTheCell) {
  struct Case {
    const char* name;
    std::vector<BoardPos> pieces;
    BoardPos grows;
  };
  auto column = [](int col, int rows) {
    std::vector<BoardPos> cells;
    for (int row = 0; row < rows; ++row) cells.emplace_back(row, col);
    return cells;
  };
  auto with = [](std::vector<BoardPos> cells, std::vector<BoardPos> more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
  };
  const Case cases[] = {
      {"three up: the top", column(4, 3), BoardPos(2, 4)},
      {"three across: the rightmost", {{0, 2}, {0, 3}, {0, 4}}, BoardPos(0, 4)},
      {"an L: the corner", with(column(0, 3), {{0, 1}, {0, 2}}), BoardPos(0, 0)},
      {"five up crossed by three: the five's top", with(column(1, 5), {{2, 0}, {2, 2}}), BoardPos(4, 1)},
  };
  for (const Case& c : cases) {
    AsciiLevel text{kQuiet};
    for (const BoardPos& cell : c.pieces) putCell(text.pieces, cell.first, cell.second, 'x');
    ScriptedRandom random;
    Board board(asciiLevelRules(text), asciiPieces(text), random);
    ASSERT_TRUE(board.chainPass()) << c.name;
    // However many pieces gather, five in the L or seven in the crossed five, the one that remains
    // grows by a single stage.
    for (const BoardPos& cell : c.pieces) {
      const Piece& p = board.at(cell.first, cell.second);
      if (cell == c.grows)
        EXPECT_EQ(p.type, CANDY_BARFIX_2) << c.name;
      else
        EXPECT_FALSE(p.present()) << c.name << ": " << cell.first << "," << cell.second;
    }
  }
}

TEST(BoardMerge, IceOverAMergePieceTakesHitsButHoldsNoMergeAndNoBlastTakesOne) {
  AsciiLevel text{kQuiet};
  text.pieces[8] = "xxx564231";  // gathers at (0,2)
  // The three at columns 0 to 2 sets off the lightning, whose row then crosses the iced 'z' at
  // (3,3) and the bare 'x' at (3,4).
  text.pieces[5] = "a11zx1564";  // row 3: a row lightning fires across two merge pieces
  text.ice = blankRows();
  // One layer on a piece that slides away and two on the target: each loses one, so the target
  // grows while still locked under its second.
  text.ice[8] = "1.2......";
  text.ice[5] = "...1.....";
  text.goals = {{GOAL_ICE, 9}};
  ScriptedRandom random;
  Board board(asciiLevelRules(text), asciiPieces(text), random);
  ASSERT_TRUE(board.chainPass());
  EXPECT_EQ(asciiRows(board)[8].substr(0, 3), "..y") << "the iced piece slid in; the iced target grew";
  EXPECT_EQ(board.iceLayers(0, 2), 1);
  EXPECT_TRUE(board.at(0, 2).iceLocked);
  EXPECT_EQ(board.iceLayers(0, 0), 0);
  EXPECT_EQ(asciiRows(board)[5].substr(3, 2), "zx") << "the blast only broke the ice";
  EXPECT_FALSE(board.at(3, 3).iceLocked);
  // One layer each from (0,0), (0,2) and (3,3); the fourth layer written is the one left on the
  // target.
  EXPECT_EQ(board.goals()[1].done, 3);
}

}  // namespace

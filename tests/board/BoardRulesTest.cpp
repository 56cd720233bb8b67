// The board model's rules on boards written as text.
#include <gtest/gtest.h>

#include "AsciiBoard.h"

namespace {

// A board that has played one move, with the draws it made it with.
struct Played {
  Played(const AsciiLevel& text, BoardPos from, BoardPos to, std::vector<int> draws)
      : random(std::move(draws)),
        board(asciiLevelRules(text), asciiPieces(text), random),
        swap(board.playMove(from, to)) {}
  ScriptedRandom random;
  Board board;
  Board::Swap swap;
};

Played play(const AsciiLevel& text, BoardPos from, BoardPos to, std::vector<int> draws = {}) {
  return Played(text, from, to, std::move(draws));
}

TEST(BoardRules, SwapsThatMakeNoLineAreUndoneAndCostNothing) {
  AsciiLevel text{kQuiet};
  Played p = play(text, BoardPos(0, 0), BoardPos(0, 1));
  EXPECT_EQ(p.swap, Board::Swap::Undone);
  EXPECT_EQ(p.board.movesLeft(), 20);
  EXPECT_EQ(asciiRows(p.board), kQuiet);

  text.ice = std::vector<std::string>(9, ".........");
  text.ice[8] = "1........";
  EXPECT_EQ(play(text, BoardPos(0, 0), BoardPos(0, 1)).swap, Board::Swap::Refused);
  EXPECT_EQ(play(AsciiLevel{kQuiet}, BoardPos(0, 0), BoardPos(1, 1)).swap, Board::Swap::Refused);
}

TEST(BoardRules, AThreeClearsScoresAndRefills) {
  AsciiLevel text{kQuiet};
  text.pieces[8] = "113456123";  // row 0: swapping (0,2) with (1,2) brings a 1 from above
  text.pieces[7] = "451123456";
  Played p = play(text, BoardPos(1, 2), BoardPos(0, 2), {0, 0, 0, 0, 0, 0});
  ASSERT_EQ(p.swap, Board::Swap::Made);
  EXPECT_EQ(p.board.movesLeft(), 19);
  EXPECT_GE(p.board.score(), 300);
  for (int col = 0; col < 3; ++col) EXPECT_TRUE(p.board.at(0, col).present());
}

TEST(BoardRules, LinesLeaveTheirSpecials) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // bottom rows; the rest is quiet
    BoardPos from, to;
    ComboMode made;
    BoardPos at;
  };
  const Case cases[] = {
      // A swapped four follows the swap: a vertical swap leaves a column lightning.
      {"four", {"451123456", "112153123"}, BoardPos(1, 2), BoardPos(0, 2), COMBO_LIGHTNING_V, BoardPos(0, 2)},
      {"five", {"451123456", "112113123"}, BoardPos(1, 2), BoardPos(0, 2), COMBO_COLOR, BoardPos(0, 2)},
  };
  for (const Case& c : cases) {
    AsciiLevel text{kQuiet};
    for (size_t k = 0; k < c.rows.size(); ++k) text.pieces[8 - k] = c.rows[c.rows.size() - 1 - k];
    ScriptedRandom random;
    Board board(asciiLevelRules(text), asciiPieces(text), random);
    ASSERT_EQ(board.swap(c.from, c.to), Board::Swap::Made) << c.name;
    board.keepEvents(true);
    ASSERT_TRUE(board.chainPass()) << c.name;
    const Piece& made = board.at(c.at.first, c.at.second);
    if (c.made == COMBO_COLOR)
      EXPECT_EQ(made.type, CANDY_COLOR) << c.name;
    else
      EXPECT_EQ(made.combo, c.made) << c.name;
  }
}

TEST(BoardRules, BlastsClearTheirAreasAndBreakIce) {
  AsciiLevel text{kQuiet};
  // A row lightning of colour 1 in a three on row 0; ice on row 0 and a floor.
  text.pieces[8] = "a11456123";
  text.pieces[7] = "456123456";
  text.ice = std::vector<std::string>(9, ".........");
  text.ice[8] = ".....2...";
  text.floor = std::vector<std::string>(9, ".........");
  text.floor[8] = "........1";
  text.goals = {{GOAL_ICE, 5}, {GOAL_MAP_BG, 1}};
  ScriptedRandom random;
  Board board(asciiLevelRules(text), asciiPieces(text), random);
  ASSERT_TRUE(board.chainPass());
  // The whole row went but the iced candy, which lost one of two layers.
  for (int col = 0; col < 9; ++col) EXPECT_EQ(board.at(0, col).present(), col == 5) << col;
  EXPECT_EQ(board.at(0, 5).iceLayers, 1);
  EXPECT_EQ(board.goals()[1].done, 1);
  EXPECT_EQ(board.goals()[2].done, 1);
  EXPECT_EQ(board.floorLayers(0, 8), 0);
  EXPECT_EQ(board.score(), 800);
}

TEST(BoardRules, ABombClearsTheCellsAroundIt) {
  AsciiLevel text{kQuiet};
  text.pieces[8] = "11m456123";
  ScriptedRandom random;
  Board board(asciiLevelRules(text), asciiPieces(text), random);
  ASSERT_TRUE(board.chainPass());
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col)
      EXPECT_EQ(board.at(row, col).present(), !((row == 0 && col <= 3) || (row == 1 && col >= 1 && col <= 3)))
          << row << col;
}

TEST(BoardRules, PiecesFallStraightAndSlideAroundWhatCannotMove) {
  AsciiLevel text{kQuiet};
  text.pieces[7] = "4#6123456";  // a hole at (1,1) that nothing falls through
  text.pieces[8] = "1.3456123";  // under it an empty cell, fed diagonally
  ScriptedRandom random;
  Board board(asciiLevelRules(text), asciiPieces(text), random);
  board.fall();
  EXPECT_TRUE(board.at(0, 1).present());
  EXPECT_EQ(asciiRows(board)[7][1], '#');
}

TEST(BoardRules, TheHintFindsASwapAndADeadBoardIsReshuffled) {
  AsciiLevel text{kQuiet};
  text.pieces[8] = "113456123";
  text.pieces[7] = "451123456";
  ScriptedRandom random;
  Board live(asciiLevelRules(text), asciiPieces(text), random);
  const std::vector<Board::Hint> hints = live.hintMoves(true);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(live.playMove(hints[0].from, hints[0].to), Board::Swap::Made);

  Board dead(asciiLevelRules(AsciiLevel{kQuiet}), asciiPieces(AsciiLevel{kQuiet}), random);
  ASSERT_TRUE(dead.hintMoves(false).empty());
  EXPECT_TRUE(dead.reshuffle());
  EXPECT_NE(asciiRows(dead), kQuiet);
}

}  // namespace

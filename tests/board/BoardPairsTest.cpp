// Special pairs and the specials that wait for the board to settle, on
// boards written as text.
#include <gtest/gtest.h>

#include "AsciiBoard.h"

namespace {

// Rows of a board whose candies make no line by themselves.
const std::vector<std::string> kQuiet = {"123456123", "456123456", "231564231", "564231564", "312645312",
                                         "645312645", "123456123", "456123456", "231564231"};

AsciiLevel quietWith(const std::vector<std::pair<BoardPos, char>>& pieces) {
  AsciiLevel text{kQuiet};
  for (const auto& [cell, piece] : pieces) text.pieces[size_t(8 - cell.first)][size_t(cell.second)] = piece;
  text.goals = {{GOAL_COMBO_LIGHTNING, 9}, {GOAL_COMBO_LIGHTNING_BOMB, 9}, {GOAL_COLOR, 9}};
  return text;
}

int emptyCells(const Board& board) {
  int n = 0;
  for (int row = 0; row < kBoardRows; ++row)
    for (int col = 0; col < kBoardCols; ++col) n += !board.at(row, col).present();
  return n;
}

int ofType(const Board& board, CandyType type) {
  int n = 0;
  for (int row = 0; row < kBoardRows; ++row)
    for (int col = 0; col < kBoardCols; ++col) n += board.at(row, col).type == type;
  return n;
}

TEST(BoardPairs, EachPairClearsItsAreaAndCountsItsGoal) {
  struct Case {
    const char* name;
    std::vector<std::pair<BoardPos, char>> pieces;
    BoardPos from, to;
    int cleared;  // by the pair's pass; -1: every candy of the plain one's colour and the colour candy
    int slot;     // the goal counted: 1 two lines, 2 a line and a bomb, 3 a colour candy
    int counted;
  };
  const Case cases[] = {
      // The moved one takes the row when they were stacked, the column when side by side.
      {"stacked lines", {{{4, 4}, 'g'}, {{5, 4}, 'h'}}, {4, 4}, {5, 4}, 17, 1, 1},
      {"lines side by side", {{{4, 4}, 'a'}, {{4, 5}, 'b'}}, {4, 4}, {4, 5}, 17, 1, 1},
      {"row and bomb", {{{4, 4}, 'a'}, {{4, 5}, 'm'}}, {4, 4}, {4, 5}, 27, 2, 1},
      {"column and bomb at the edge", {{{3, 8}, 'g'}, {{3, 7}, 'n'}}, {3, 7}, {3, 8}, 18, 2, 1},
      {"two bombs", {{{4, 4}, 'm'}, {{4, 5}, 'n'}}, {4, 4}, {4, 5}, 8, 0, 0},
      {"colour and plain", {{{4, 4}, '*'}}, {4, 4}, {4, 5}, -1, 3, 1},
      {"two colours", {{{4, 4}, '*'}, {{4, 5}, '*'}}, {4, 4}, {4, 5}, 81, 3, 2},
      {"colour and bomb", {{{4, 4}, '*'}, {{4, 5}, 'm'}}, {4, 4}, {4, 5}, 1, 3, 1},
  };
  for (const Case& c : cases) {
    const AsciiLevel text = quietWith(c.pieces);
    ScriptedRandom random;
    Board board(asciiLevelRules(text), asciiPieces(text), random);
    const int expected = c.cleared >= 0 ? c.cleared : ofType(board, board.at(c.to.first, c.to.second).type) + 1;
    ASSERT_EQ(board.swap(c.from, c.to), Board::Swap::SpecialPair) << c.name;
    EXPECT_EQ(board.movesLeft(), 19) << c.name;
    ASSERT_TRUE(board.chainPass()) << c.name;
    EXPECT_EQ(emptyCells(board), expected) << c.name;
    for (int slot = 1; slot <= 3; ++slot) {
      // Two lines of a pair count as a pair, not as fired lines; a colour candy counts when it goes.
      EXPECT_EQ(board.goals()[size_t(slot)].done, slot == c.slot ? c.counted : 0) << c.name << " slot " << slot;
    }
  }
}

// The rightmost column's highest waiting special, or (-1, -1).
BoardPos nextWaiting(const Board& board) {
  for (int col = kBoardCols - 1; col >= 0; --col)
    for (int row = kBoardRows - 1; row >= 0; --row)
      if (board.at(row, col).comboPlaying || board.at(row, col).ignoreCombo) return BoardPos(row, col);
  return BoardPos(-1, -1);
}

TEST(BoardPairs, WaitingSpecialsGoOffOnePerSettledBoardRightmostAndHighestFirst) {
  struct Case {
    const char* name;
    std::vector<std::pair<BoardPos, char>> pieces;
  };
  // A colour candy turns every candy of the bomb's colour into a waiting bomb;
  // of two bombs the one that was not moved waits.
  for (const Case& c :
       {Case{"colour and bomb", {{{4, 4}, '*'}, {{4, 5}, 'o'}}}, Case{"two bombs", {{{4, 4}, 'm'}, {{4, 5}, 'n'}}}}) {
    const AsciiLevel text = quietWith(c.pieces);
    ScriptedRandom random;
    Board board(asciiLevelRules(text), asciiPieces(text), random);
    const int candidates = ofType(board, board.at(4, 5).type);
    ASSERT_EQ(board.swap(BoardPos(4, 4), BoardPos(4, 5)), Board::Swap::SpecialPair) << c.name;
    while (board.chainPass()) board.fall();
    int fired = 0;
    for (BoardPos next = nextWaiting(board); next.first >= 0; next = nextWaiting(board)) {
      ASSERT_LE(++fired, candidates) << c.name;
      ASSERT_EQ(board.endOfMove(), Board::Outcome::SpecialFired) << c.name;
      const Piece& firing = board.at(next.first, next.second);
      EXPECT_TRUE(firing.needRemove && !firing.ignoreCombo) << c.name << " " << next.first << "," << next.second;
      // Each goes off in a pass of its own, scored as a move's first.
      const int before = board.score();
      ASSERT_TRUE(board.chainPass()) << c.name;
      EXPECT_EQ(board.score() - before, 100 * emptyCells(board)) << c.name;
      board.fall();
      while (board.chainPass()) board.fall();
    }
    EXPECT_GE(fired, 1) << c.name;
    EXPECT_NE(board.endOfMove(), Board::Outcome::SpecialFired) << c.name;
  }
}

TEST(BoardPairs, AWaitingBombInALineStaysAsItIs) {
  AsciiLevel text{kQuiet};
  text.pieces[8] = "111m56123";  // a four whose special would fall on the bomb at its right end
  std::array<Piece, Board::kCells> pieces = asciiPieces(text);
  pieces[size_t(cellIndex(0, 3))].ignoreCombo = true;
  ScriptedRandom random;
  Board board(asciiLevelRules(text), pieces, random);
  board.keepEvents(true);
  ASSERT_TRUE(board.chainPass());
  for (int col = 0; col < 3; ++col) EXPECT_FALSE(board.at(0, col).present()) << col;
  EXPECT_EQ(board.at(0, 3).combo, COMBO_BOMB);
  EXPECT_TRUE(board.at(0, 3).ignoreCombo);
  for (const BoardEvent& event : board.takeEvents()) EXPECT_NE(event.kind, BoardEvent::SpecialMade);
}

}  // namespace

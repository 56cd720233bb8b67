// Cakes and bubbles on boards written as text: how they leave, count for
// their goals, and come in with new candies.
#include <gtest/gtest.h>

#include "AsciiBoard.h"

namespace {

constexpr uint32_t kFirstColumn = 1u << 1;  // column number 1: col 0

// One pass has to treat three cakes differently: the one on the box at (0,0) leaves, the one above
// it at (1,0) waits for a fall, and the one at (1,2) lies in the bomb's blast and stays.
TEST(BoardCakes, ACakeLeavesOnlyThroughABoxAndTheBoxStays) {
  AsciiLevel text{kQuiet};
  putCell(text.pieces, 0, 0, 'K');
  putCell(text.pieces, 1, 0, 'K');
  putCell(text.boxes, 0, 0, 'B');
  // Writing a whole row replaces what putCell placed there, so the string repeats the cake at
  // (0,0).
  text.pieces[8] = "K11m56123";     // row 0: a bomb of colour 1 in a three
  putCell(text.pieces, 1, 2, 'K');  // and a cake inside its blast
  text.goals = {{GOAL_CAKE, 3}};
  ScriptedRandom random;
  Board board(asciiLevelRules(text), asciiPieces(text), random);

  ASSERT_TRUE(board.chainPass());
  EXPECT_FALSE(board.at(0, 0).present()) << "the cake on the box left";
  EXPECT_EQ(board.at(1, 2).type, CANDY_CAKE) << "a blast takes no cake";
  // Goals listed in the text are read from index 1 on, so this is the cake goal.
  EXPECT_EQ(board.goals()[1].done, 1);
  // The line takes (0,1), (0,2) and (0,3). The bomb at (0,3) reaches rows 0 to 1 and columns 2 to
  // 4, which adds (0,4), (1,3) and (1,4); the cake at (1,2) is the only other cell there.
  EXPECT_EQ(board.score(), 100 * 6) << "the line's three and the blast's three candies score, the cakes do not";

  board.fall();
  ASSERT_EQ(board.at(0, 0).type, CANDY_CAKE) << "the second cake fell onto the box";
  ASSERT_TRUE(board.chainPass()) << "a pass that only boxes a cake goes on";
  EXPECT_TRUE(board.fallPending());
  EXPECT_FALSE(board.at(0, 0).present());
  EXPECT_EQ(board.goals()[1].done, 2);
}

// The three on row 0 clears, the cake drops from (1,0) to (0,0) and leaves through the box, and
// the column fills again, all within one playMove.
TEST(BoardCakes, AMoveGoesOnWhileCakesFallOntoBoxes) {
  AsciiLevel text{kQuiet};
  text.pieces[8] = "113456123";  // swapping (1,2) down makes three 1s on row 0
  text.pieces[7] = "K51123456";  // with a cake above the box at (0,0)
  putCell(text.boxes, 0, 0, 'B');
  text.goals = {{GOAL_CAKE, 1}};
  ScriptedRandom random;
  Board board(asciiLevelRules(text), asciiPieces(text), random);
  ASSERT_EQ(board.playMove(BoardPos(1, 2), BoardPos(0, 2)), Board::Swap::Made);
  EXPECT_EQ(board.goals()[1].done, 1);
  // A move that stopped as soon as the cake left would show a hole in column 0.
  for (int row = 0; row < kBoardRows; ++row)
    for (int col = 0; col < kBoardCols; ++col) EXPECT_TRUE(board.at(row, col).present()) << row << "," << col;
}

TEST(BoardChainPass, ALineThatOnlyBreaksIceIsLookedAtAgainBeforeAnyFall) {
  AsciiLevel text{kQuiet};
  text.pieces[8] = "111564231";
  text.ice = blankRows();
  text.ice[8] = "111......";
  ScriptedRandom random;
  Board board(asciiLevelRules(text), asciiPieces(text), random);
  ASSERT_TRUE(board.chainPass());
  // A true result from chainPass does not by itself mean that cells were emptied; fallPending
  // tells whether a fall is due before the next pass.
  EXPECT_FALSE(board.fallPending());
  for (int col = 0; col < 3; ++col) EXPECT_TRUE(board.at(0, col).present());
  ASSERT_TRUE(board.chainPass()) << "freed of their ice, the line goes";
  for (int col = 0; col < 3; ++col) EXPECT_FALSE(board.at(0, col).present());
  // Three candies at 100 each; the pass that broke the ice added no points.
  EXPECT_EQ(board.score(), 300) << "no fall came between: still the move's first pass";
}

TEST(BoardBubbles, ATouchedBubbleGoesToItsGoalEvenWhenItsCandyStays) {
  // Swapping (1,2) down makes four 1s on row 0: (0,0) goes, the swapped
  // piece stays as the line's special.
  AsciiLevel text{kQuiet};
  text.pieces[8] = "112153123";
  text.pieces[7] = "451123456";
  // The bubble at (1,2) moves with its candy to (0,2) in the swap, so the line of four holds two
  // bubbles, while (5,5) lies outside it.
  for (BoardPos cell : {BoardPos(0, 0), BoardPos(1, 2), BoardPos(5, 5)})
    putCell(text.bubbles, cell.first, cell.second, 'o');
  for (bool goal : {true, false}) {
    // Both rounds share one text, so the second must drop the goal set by the first.
    text.goals.clear();
    if (goal) text.goals = {{GOAL_BUBBLE, 5}};
    ScriptedRandom random;
    Board board(asciiLevelRules(text), asciiPieces(text), random);
    ASSERT_EQ(board.swap(BoardPos(1, 2), BoardPos(0, 2)), Board::Swap::Made);
    ASSERT_TRUE(board.chainPass());
    ASSERT_NE(board.at(0, 2).combo, COMBO_NONE);
    EXPECT_EQ(board.at(0, 2).bubble, !goal) << "without the goal the bubble stays with its candy";
    EXPECT_TRUE(board.at(5, 5).bubble) << "an untouched bubble stays";
    EXPECT_EQ(board.goals()[1].done, goal ? 2 : 0);
  }
}

TEST(BoardBubbles, TheReshuffleLeavesBubblesWhereTheyAre) {
  AsciiLevel text{kQuiet};
  for (int col = 0; col < kBoardCols; ++col) putCell(text.bubbles, 4, col, 'o');
  ScriptedRandom random;
  Board board(asciiLevelRules(text), asciiPieces(text), random);
  ASSERT_TRUE(board.reshuffle());
  // The candies under the bubbles keep their places too. Text row 4 is also board row 4, since 8 -
  // 4 = 4.
  EXPECT_EQ(asciiRows(board)[4], kQuiet[4]);
  for (int col = 0; col < kBoardCols; ++col) EXPECT_TRUE(board.at(4, col).bubble);
}

// The first one wanted enters without a chance draw. With one present a second depends on a draw,
// made only while the goal wants more than are present, and with two bubbles present no draw is
// made.
TEST(BoardCollectables, NewCandiesBringCakesAndBubblesWhileTheGoalsWantThem) {
  struct Case {
    const char* name;
    // Bit n stands for column number n counted from 1, so 1u << 2 is col 1 and leaves the refilled
    // col 0 out.
    uint32_t bubbleColumns, cakeColumns;
    std::vector<std::pair<GoalType, int>> goals;
    int bubblesPresent, cakesPresent;
    // Used up in the order of the ranges: in {0, 5} the 0 picks the type and the 5 answers the
    // chance. A 5 out of 50 brings the bubble, a 4 does not.
    std::vector<int> draws;
    bool bubble, cake;
    std::vector<int> ranges;  // the refill's type first, then the chances
  };
  const GoalType B = GOAL_BUBBLE, C = GOAL_CAKE;
  const Case cases[] = {
      {"first bubble", kFirstColumn, 0, {{B, 3}}, 0, 0, {}, true, false, {6}},
      {"a second by chance", kFirstColumn, 0, {{B, 3}}, 1, 0, {0, 5}, true, false, {6, 50}},
      {"no second by chance", kFirstColumn, 0, {{B, 3}}, 1, 0, {0, 4}, false, false, {6, 50}},
      {"the one present is all that is wanted", kFirstColumn, 0, {{B, 1}}, 1, 0, {}, false, false, {6}},
      {"never a third", kFirstColumn, 0, {{B, 9}}, 2, 0, {}, false, false, {6}},
      {"not a bubble column", 1u << 2, 0, {{B, 3}}, 0, 0, {}, false, false, {6}},
      {"no bubble goal", kFirstColumn, kFirstColumn, {{GOAL_CANDY_1, 3}}, 0, 0, {}, false, false, {6}},
      {"first cake", 0, kFirstColumn, {{C, 2}}, 0, 0, {}, false, true, {6}},
      {"a second cake by chance", 0, kFirstColumn, {{C, 2}}, 0, 1, {0, 5}, false, true, {6, 20}},
      {"the cake goal is met", 0, kFirstColumn, {{C, 0}}, 0, 0, {}, false, false, {6}},
      {"a cake in a bubble", kFirstColumn, kFirstColumn, {{B, 3}, {C, 3}}, 1, 1, {0, 5, 5}, true, true, {6, 50, 20}},
  };
  for (const Case& c : cases) {
    AsciiLevel text{kQuiet};
    // The gap is in the top row with full cells below, so the new piece stays where it enters.
    putCell(text.pieces, 8, 0, '.');  // the one cell the refill fills
    for (int k = 0; k < c.bubblesPresent; ++k) putCell(text.bubbles, 4, k, 'o');
    for (int k = 0; k < c.cakesPresent; ++k) putCell(text.pieces, 2, k, 'K');
    text.bubbleColumns = c.bubbleColumns;
    text.cakeColumns = c.cakeColumns;
    text.goals = c.goals;
    ScriptedRandom random(c.draws);
    Board board(asciiLevelRules(text), asciiPieces(text), random);
    board.fall();
    const Piece& entered = board.at(8, 0);
    ASSERT_TRUE(entered.present()) << c.name;
    EXPECT_EQ(entered.bubble, c.bubble) << c.name;
    EXPECT_EQ(entered.type == CANDY_CAKE, c.cake) << c.name;
    // The ranges show which draws were made and in what order: the type even when a cake replaces
    // it, then the bubble's chance, then the cake's. A needless draw would fail here even if the
    // piece came out right.
    EXPECT_EQ(random.ranges, c.ranges) << c.name;
  }
}

}  // namespace

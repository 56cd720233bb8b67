// The swap search behind hints and dead boards, the hint timer, and the
// reshuffle of a dead board.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

// Diagonal stripes of three colours: no line, and no swap makes one.
std::vector<std::string> deadBoard() {
  // Rows are built from 8 down to 0, so the first string is the top row, and a cell's string index
  // is 8 - row.
  std::vector<std::string> rows;
  for (int row = 8; row >= 0; --row) {
    std::string line;
    // The digit depends on row + col alone: (0,0) gives '1', (4,4) gives 8 % 3 = 2, so '3'.
    // Stepping one cell sideways or up changes the sum by one, so direct neighbours differ.
    for (int col = 0; col < 9; ++col) line += char('1' + (row + col) % 3);
    rows.push_back(line);
  }
  return rows;
}

// Overwrites single cells of the striped board. Cell (1,2) lands in rows[7][2]. Positions must lie
// in 0 to 8, as nothing checks them, and of two entries for one cell the later wins.
std::vector<std::string> deadBoardWith(const std::vector<std::pair<BoardPos, char>>& pieces) {
  auto rows = deadBoard();
  for (auto [cell, piece] : pieces) rows[size_t(8 - cell.first)][size_t(cell.second)] = piece;
  return rows;
}

// Reads hints from the candies themselves: a candy counts as hinted while its animation manager
// runs the "wait" sequence.
class HintTest : public BoardFixture {
 protected:
  // An empty cell, or a candy without an animation manager, counts as not hinted, so the whole
  // grid can be scanned at any moment.
  bool hinting(int row, int col) const {
    Candy* c = at(row, col);
    return c && c->getAnimationManager() && c->getAnimationManager()->getRunningSequenceName() == "wait";
  }
  int hintingCount() const {
    int n = 0;
    for (int row = 0; row < 9; ++row)
      for (int col = 0; col < 9; ++col) n += hinting(row, col);
    return n;
  }
};

// Swapping (1,2) with (0,2) completes the line (0,0) to (0,2). The search runs first with false,
// which must find the swap without animating a candy, then with true, which must animate the
// line's three candies and no others.
TEST_F(HintTest, FindsTheFirstSwapAndPointsAtItsThreeCandies) {
  LevelSpec spec;
  // Pattern 5: a pair at (0,0), (0,1), the mover above the gap at (1,2).
  spec.candy = deadBoardWith({{{0, 0}, '5'}, {{0, 1}, '5'}, {{1, 2}, '5'}});
  spec.candys = "1,2,3,5";
  start(spec);
  ASSERT_TRUE(layer->automaticallyTip(false));
  EXPECT_EQ(hintingCount(), 0) << "the search alone shows nothing";
  ASSERT_TRUE(layer->automaticallyTip(true));
  EXPECT_TRUE(hinting(1, 2));
  EXPECT_TRUE(hinting(0, 0));
  EXPECT_TRUE(hinting(0, 1));
  EXPECT_EQ(hintingCount(), 3);
}

// With false, findHintMoves() lists all swaps, and with true it stops after the first. The
// direction counts too: `from` is the candy to drag and `to` the cell it is dragged to.
TEST_F(HintTest, ListsEverySwapAsTheDragThatMakesIt) {
  LevelSpec spec;
  // The pair's swap as above, and a colour candy that goes with each of its four neighbours.
  spec.candy = deadBoardWith({{{0, 0}, '5'}, {{0, 1}, '5'}, {{1, 2}, '5'}, {{6, 6}, 'c'}});
  spec.candys = "1,2,3,5";
  start(spec);
  const auto moves = layer->findHintMoves(false);
  // One swap for the pair plus four for the colour candy make five. The assertion also keeps
  // front() below from reading an empty list.
  ASSERT_GE(moves.size(), 5u);
  // The candy under the gap is dragged up onto the mover.
  EXPECT_EQ(moves.front().from, BoardPos(0, 2));
  EXPECT_EQ(moves.front().to, BoardPos(1, 2));
  // The colour candy's moves may stand anywhere in the list, so each neighbour is looked for in
  // all of it.
  for (BoardPos neighbour : {BoardPos(5, 6), BoardPos(7, 6), BoardPos(6, 5), BoardPos(6, 7)}) {
    bool listed = false;
    for (const auto& m : moves) listed = listed || (m.from == BoardPos(6, 6) && m.to == neighbour);
    EXPECT_TRUE(listed) << neighbour.first << "," << neighbour.second;
  }
  const auto first = layer->findHintMoves(true);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first.front().from, moves.front().from);
}

// Both patterns need a '5' to reach (4,3) beside the pair at (4,4), (4,5). Pattern 1 brings it
// sideways from (4,2), pattern 2 upwards from (3,3). The bar and the ice each take away one
// condition, so a changed result points at a single rule.
TEST_F(HintTest, BarsIceAndColourCandiesDecideWhetherABoardIsDead) {
  struct Case {
    const char* what;
    std::vector<std::pair<BoardPos, char>> pieces;
    std::vector<std::string> obstacle, slide;
    bool movePossible;
  };
  auto none = std::vector<std::string>();
  // A pair at (4,4), (4,5) with movers for pattern 1 (at (4,2)) or pattern 2 (at (3,3)).
  const std::vector<std::pair<BoardPos, char>> pattern1 = {{{4, 4}, '5'}, {{4, 5}, '5'}, {{4, 2}, '5'}};
  const std::vector<std::pair<BoardPos, char>> pattern2 = {{{4, 4}, '5'}, {{4, 5}, '5'}, {{3, 3}, '5'}};
  std::vector<std::string> barLeftOf43(9, "........."), iceOn42(9, "........."), iceOn44(9, ".........");
  // The bar stands between (4,2) and (4,3). It lies across pattern 1's swap, while pattern 2's
  // mover comes from below and does not cross it.
  barLeftOf43[8 - 4][3] = 'l';
  // Ice on (4,2) holds the candy that would have to move. Ice on (4,4) covers one that merely
  // stands in the finished line, so that swap stays possible.
  iceOn42[8 - 4][2] = '1';
  iceOn44[8 - 4][4] = '1';
  const Case cases[] = {
      {"a dead board", {}, none, none, false},
      {"pattern 1", pattern1, none, none, true},
      {"a bar on the partner's left edge stops pattern 1", pattern1, none, barLeftOf43, false},
      {"but not pattern 2", pattern2, none, barLeftOf43, true},
      {"an iced mover moves nothing", pattern1, iceOn42, none, false},
      {"an iced candy still counts in line", pattern1, iceOn44, none, true},
      {"a colour candy next to a candy", {{{4, 4}, 'c'}}, none, none, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // From the second case on, the board of the case before has to go first. On the first pass
    // there is no layer yet.
    if (layer) layer->removeFromParent();
    LevelSpec spec;
    spec.candy = deadBoardWith(c.pieces);
    spec.obstacle = c.obstacle;
    spec.slide = c.slide;
    spec.candys = "1,2,3,5";
    start(spec);
    EXPECT_EQ(layer->automaticallyTip(false), c.movePossible);
  }
}

// At 60 frames a second the first 360 frames end a second before the hint is due. The next 65 make
// 425, just past the 420 of seven seconds.
TEST_F(HintTest, TheHintComesSevenSecondsAfterTheBoardRestsAndASwapStopsIt) {
  LevelSpec spec;
  spec.candy = deadBoardWith({{{0, 0}, '5'}, {{0, 1}, '5'}, {{1, 2}, '5'}});
  spec.candys = "1,2,3,5";
  start(spec);
  // The wait is counted from a board at rest, so it has to settle before the frames are counted.
  ASSERT_TRUE(settle());
  frames(60 * 6);
  EXPECT_EQ(hintingCount(), 0);
  frames(60 * 1 + 5);
  EXPECT_EQ(hintingCount(), 3);
  swap(4, 4, 4, 5);  // slides back, but it was a swap attempt
  EXPECT_FALSE(layer->isScheduled("startTip"));
}

// The turn loop has to notice the dead board by itself, block touches while it reshuffles and
// release the board again. The three candies are held by pointer, so the checks ask where these
// same objects stand afterwards, not what lies in their old cells.
TEST_F(HintTest, ADeadBoardIsAnnouncedAndReshuffledLeavingSpecialsBubblesAndIceInPlace) {
  LevelSpec spec;
  spec.candy = deadBoardWith({{{2, 2}, 'H'}, {{6, 6}, 'o'}});
  spec.obstacle = std::vector<std::string>(9, ".........");
  spec.obstacle[8 - 4][4] = '1';
  spec.candys = "1,2,3";
  start(spec);
  Candy* special = at(2, 2);
  Candy* bubble = at(6, 6);
  Candy* iced = at(4, 4);
  // Their drawn colours keep the stripes, so the board stays dead.
  special->changeCandyType(CandyType(1 + (2 + 2) % 3));
  bubble->changeCandyType(CandyType(1 + (6 + 6) % 3));
  ASSERT_FALSE(layer->automaticallyTip(false));
  // The update is scheduled after the check above, so the board is known to be dead before the
  // turn loop can act on it.
  layer->scheduleUpdate();
  frames(2);
  EXPECT_TRUE(layer->refreshing());
  EXPECT_FALSE(layer->canTouch());
  // Gives up after 300 frames, so a reshuffle that does not end fails the next check instead of
  // hanging the test.
  for (int frame = 0; frame < 60 * 5 && layer->refreshing(); ++frame) frames(1);
  EXPECT_FALSE(layer->refreshing());
  // Row and column are folded into one number, row * 9 + col, so (2,2) is 20 and one comparison
  // covers both.
  EXPECT_EQ(special->getRow() * 9 + special->getCol(), 2 * 9 + 2);
  EXPECT_EQ(bubble->getRow() * 9 + bubble->getCol(), 6 * 9 + 6);
  EXPECT_EQ(iced->getRow() * 9 + iced->getCol(), 4 * 9 + 4);
}

TEST_F(HintTest, ReshufflingOddOrTooFewCandiesNeverLeavesTheBoardBlocked) {
  // Nine eligible candies on a board of cakes: one stays where it is.
  LevelSpec spec;
  spec.candy = std::vector<std::string>(9, "CCCCCCCCC");
  spec.candy[8] = "123123123";
  start(spec);
  // The announcement is called directly, as this part runs without the turn loop.
  layer->addNoPossibleMoveHint();
  EXPECT_TRUE(layer->refreshing());
  // The reshuffle starts as the banner ends.
  auto moving = [&] {
    int count = 0;
    for (int col = 0; col < 9; ++col) count += at(0, col)->getNumberOfRunningActions() > 0;
    return count;
  };
  for (int frame = 0; frame < 60 * 5 && moving() == 0; ++frame) frames(1);
  // Nine candies give four pairs that change places, so eight move and the ninth has no partner.
  EXPECT_EQ(moving(), 8);
  finishAnimations();
  EXPECT_FALSE(layer->refreshing());

  // In both rows a shuffle cannot help, so the game has to give up on it and hand the board back
  // to the player.
  const struct {
    const char* bottomRow;
    const char* what;
  } stuck[] = {
      {"1CCCCCCCC", "one eligible candy: no pair to swap, so nothing would end the reshuffle"},
      {"1C1C1CCCC", "candies of one kind: every shuffle gives the same dead board"},
  };
  for (const auto& c : stuck) {
    SCOPED_TRACE(c.what);
    layer->removeFromParent();
    spec.candy[8] = c.bottomRow;
    start(spec);
    layer->scheduleUpdate();
    // The assertion inside sets the real limit: the board must be free within 300 frames. The loop
    // ends as soon as the reshuffle is over and touches are accepted.
    for (int frame = 0; frame < 60 * 10; ++frame) {
      frames(1);
      ASSERT_LT(frame, 60 * 5) << "still blocked";
      if (!layer->refreshing() && layer->canTouch()) break;
    }
    // Three more seconds with the turn loop running give a repeated announcement time to show.
    frames(60 * 3);
    EXPECT_FALSE(layer->refreshing()) << "the stuck board is not announced over and over";
    EXPECT_TRUE(layer->canTouch());
  }
}

}  // namespace

// What two swapped specials, or a colour candy, do.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

// Sets special modes on two neighbours of a quiet board, swaps them and checks which cells the
// pair marks. swapPair runs just long enough for the pair step, so marks can be read while the
// grid is still full. checkAndRemoveChain then plays one removal pass by hand, and settle runs the
// rest, including specials that wait for a resting board. After a swap the touched piece stands in
// the other's cell, so pointers and cells have to be read with care.
class SpecialPairTest : public BoardFixture {
 protected:
  GamePlayLayer* board(const std::vector<BoardPos>& colourCandies = {}, std::vector<std::pair<int, int>> goals = {}) {
    LevelSpec spec;
    spec.candy = quietBoardWith(colourCandies, 'c');
    spec.goals = std::move(goals);
    return start(spec);
  }
  // Swaps and lets the swap animation end, which runs the pair step.
  void swapPair(BoardPos a, BoardPos b) {
    swap(a.first, a.second, b.first, b.second);
    frames(15);
  }
  int markedOfType(CandyType type) const {
    int n = 0;
    // Adds 1 for each match. The grid is read without a null check, so it must be called while
    // every cell still holds a piece.
    for (Candy* c : layer->candyGrid) n += c->getCandyType() == type && c->getIsNeedRemove();
    return n;
  }
  int ofType(CandyType type) const { return layer->getOverCandy(type); }
};

TEST_F(SpecialPairTest, AColourCandyWithAPlainCandyTakesThatColour) {
  board({{0, 0}});
  ASSERT_EQ(typeAt(0, 1), CANDY_3);
  const int before = layer->stepCount();
  swapPair({0, 0}, {0, 1});
  EXPECT_EQ(layer->stepCount(), before - 1) << "such a swap stands without a line";
  // Both numbers are taken after the swap, so equality means that no candy of the type was passed
  // over.
  EXPECT_EQ(markedOfType(CANDY_3), ofType(CANDY_3));
  EXPECT_TRUE(at(0, 1)->getIsNeedRemove());
  // The colour candy has moved to (0, 1) and takes over the colour of its partner.
  EXPECT_EQ(at(0, 1)->getColorType(), CANDY_3);
  layer->checkAndRemoveChain();
  EXPECT_EQ(effectCount("music/daoju_tongse.mp3"), 1);
}

TEST_F(SpecialPairTest, TwoColourCandiesClearTheWholeBoard) {
  board({{0, 0}, {0, 1}});
  swapPair({0, 0}, {0, 1});
  for (Candy* c : layer->candyGrid) EXPECT_TRUE(c->getIsNeedRemove()) << c->getRow() << "," << c->getCol();
}

TEST_F(SpecialPairTest, AColourCandyWithASpecialConvertsItsColourAndFiresThemOneByOne) {
  board({{0, 0}});
  at(0, 1)->setComboMode(COMBO_BOMB);  // a type-3 bomb
  // Counted before the swap and including the bomb at (0, 1), so the partner must be among the
  // converted ones.
  const int threes = ofType(CANDY_3);
  swapPair({0, 0}, {0, 1});
  frames(15);  // the stars arrive
  int converted = 0;
  for (Candy* c : layer->candyGrid) converted += c->getCandyType() == CANDY_3 && c->getComboPlaying();
  EXPECT_EQ(converted, threes);
  EXPECT_EQ(markedOfType(CANDY_3), 0) << "converted specials wait for the board to settle";
  EXPECT_TRUE(at(0, 1)->getIsNeedRemove());
  ASSERT_TRUE(settle());
  EXPECT_FALSE(anyWaitingSpecial());
}

TEST_F(SpecialPairTest, TwoLineSpecialsClearARowAndAColumn) {
  struct Case {
    BoardPos touched, other;
    ComboMode touchedMode;
  };
  // The direction of the swap decides: an upward swap turns the touched special into a row sweep,
  // a sideways one into a column sweep. It starts as a column special in both cases, so the first
  // case proves a real change.
  for (const Case& c : {Case{{4, 4}, {5, 4}, COMBO_LIGHTNING_H}, Case{{4, 4}, {4, 5}, COMBO_LIGHTNING_V}}) {
    board({}, {{GOAL_COMBO_LIGHTNING, 1}});
    at(4, 4)->setComboMode(COMBO_LIGHTNING_V);
    at(c.other.first, c.other.second)->setComboMode(COMBO_LIGHTNING_H);
    Candy* touched = at(4, 4);
    swapPair(c.touched, c.other);
    EXPECT_EQ(touched->getComboMode(), c.touchedMode);
    EXPECT_EQ(layer->goalInfos[1].finishCount, 1);
    const int row = touched->getRow(), col = touched->getCol();
    const bool rowSweep = c.touchedMode == COMBO_LIGHTNING_H;
    for (int k = 0; k < 9; ++k) {
      EXPECT_TRUE(rowSweep ? at(row, k)->getIsNeedRemove() : at(k, col)->getIsNeedRemove()) << k;
      // Checked for both directions: after a sideways swap both pieces share row 4, so the other
      // special's sweep covers this row.
      EXPECT_EQ(at(row, k)->getRemoveMode() == REMOVE_NONE, false) << "the touched one's line";
    }
    layer->removeFromParent();
  }
}

TEST_F(SpecialPairTest, ALineSpecialWithABombSweepsThreeLines) {
  board({}, {{GOAL_COMBO_LIGHTNING_BOMB, 1}});
  at(4, 4)->setComboMode(COMBO_LIGHTNING_H);
  at(4, 5)->setComboMode(COMBO_BOMB);
  swapPair({4, 4}, {4, 5});
  Candy* line = at(4, 5);
  EXPECT_TRUE(line->getIgnoreComboAction());
  EXPECT_TRUE(at(4, 4)->getIgnoreComboAction());
  // The pair lies in row 4, so rows 3 to 5 go in full, 27 cells; rows 2 and 6 are sampled below.
  for (int row = 3; row <= 5; ++row)
    for (int col = 0; col < 9; ++col) EXPECT_TRUE(at(row, col)->getIsNeedRemove()) << row << "," << col;
  EXPECT_FALSE(at(2, 0)->getIsNeedRemove());
  EXPECT_FALSE(at(6, 0)->getIsNeedRemove());
  EXPECT_EQ(layer->goalInfos[1].finishCount, 1);
  layer->checkAndRemoveChain();
  EXPECT_EQ(effectCount("music/candy_baozhao.mp3"), 0) << "the bomb's own blast does not show";
}

TEST_F(SpecialPairTest, ALineSpecialSwappedIntoAFourBecomesItsSpecialWithNothingOfThePairLeft) {
  LevelSpec spec;
  // Moving the candy from (4, 4) to (4, 5) closes the gap in column 5 and makes four in rows 3 to
  // 6. The same swap thus triggers both a special pair and a match of four.
  spec.candy = quietBoardWith({{4, 4}, {3, 5}, {5, 5}, {6, 5}});
  start(spec);
  at(4, 4)->setComboMode(COMBO_LIGHTNING_H);
  at(4, 5)->setComboMode(COMBO_BOMB);
  swapPair({4, 4}, {4, 5});
  layer->checkAndRemoveChain();
  Candy* line = at(4, 5);
  EXPECT_FALSE(line->getIsNeedRemove()) << "the four's special";
  ASSERT_TRUE(settle());
  // The pair's wide blast replaced the old line's own: that must not stay
  // on the new special and hide its blast when it fires.
  for (Candy* c : layer->candyGrid) {
    EXPECT_FALSE(c->getIgnoreComboAction()) << c->getRow() << "," << c->getCol();
    EXPECT_EQ(c->getComboAction(), COMBO_NONE) << c->getRow() << "," << c->getCol();
  }
}

TEST_F(SpecialPairTest, TwoBombsBlastOneNowAndTheOtherOnceTheBoardSettles) {
  board();
  at(4, 4)->setComboMode(COMBO_BOMB);
  at(4, 5)->setComboMode(COMBO_BOMB);
  Candy* waiting = at(4, 5);
  swapPair({4, 4}, {4, 5});  // the touched bomb now stands at (4, 5), the other at (4, 4)
  Candy* now = at(4, 5);
  waiting = at(4, 4);
  EXPECT_TRUE(now->getIsNeedRemove());
  EXPECT_TRUE(waiting->getIgnoreCombo());
  EXPECT_FALSE(waiting->getIsNeedRemove());
  // This cell touches (4, 5) diagonally but lies two columns from (4, 4), so the mark points to
  // the bomb that was touched.
  EXPECT_TRUE(at(3, 6)->getIsNeedRemove());
  layer->checkAndRemoveChain();
  EXPECT_FALSE(waiting->getIsNeedRemove()) << "the waiting bomb is passed over";
  EXPECT_FALSE(waiting->getIsRemoveAction());
  ASSERT_TRUE(settle());
  EXPECT_FALSE(anyWaitingSpecial());
}

}  // namespace

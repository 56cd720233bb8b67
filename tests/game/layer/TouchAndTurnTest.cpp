// The finger on the board, the swap and its undo, and the turn loop's score.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "automation/PlayStateJson.h"

namespace {

// Feeds touches straight to the layer's handlers and follows a swap through matching, falling and
// scoring. drag needs touches to be open, so tests call ready first. Some tests drive the passes
// by hand with checkAndRemoveChain and fallAndRefill to see each score alone, while others let
// settle or the scheduled loop run them.
class TouchAndTurnTest : public BoardFixture {
 protected:
  // A drag from the centre of a cell by (dx, dy) cells, as the play screen's listener delivers it.
  bool drag(int row, int col, float dx, float dy) {
    engine::Touch touch;
    const engine::Vec2 from = layer->getMapBoxPosByRowCol(row, col);
    const float cell = layer->getCellSizeInWorld();
    touch.begin(from);
    if (!layer->onTouchBegan(&touch, nullptr)) return false;
    // Goes in quarter-cell steps, so the handler gets several moves past its threshold and must
    // still swap once.
    for (int step = 1; step <= 4; ++step) {
      touch.moveTo(from + engine::Vec2(dx, dy) * (cell * float(step) / 4));
      layer->onTouchMoved(&touch, nullptr);
    }
    layer->onTouchEnded(&touch, nullptr);
    return true;
  }
  void ready() { layer->openToTouches(); }
};

TEST_F(TouchAndTurnTest, ASwapWithoutALineSlidesBackAndCostsNothing) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  ready();
  Candy* a = at(4, 4);
  Candy* b = at(4, 5);
  const int moves = layer->stepCount();
  ASSERT_TRUE(drag(4, 4, 1, 0));
  EXPECT_EQ(effectCount("music/move_undo.mp3"), 1);
  EXPECT_EQ(layer->stepCount(), moves);
  EXPECT_FALSE(layer->hasSwapped());
  // The grid is put back at once, while the two nodes are still sliding.
  EXPECT_EQ(at(4, 4), a);
  frames(26);  // 0.4 s there and back
  EXPECT_EQ(a->getPosition(), cellCentre(4, 4));
  EXPECT_EQ(b->getPosition(), cellCentre(4, 5));
  EXPECT_EQ(a->getNumberOfRunningActions(), 0);
}

TEST_F(TouchAndTurnTest, ASwapThatMakesALineSpendsOneMoveAndScoresByCascade) {
  LevelSpec spec;
  // Type 6 lies at (0, 0) and (0, 1); dragging the one at (1, 2) down fills (0, 2) and completes
  // the row.
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {1, 2}});
  spec.candys = "1,2,3,4,5";
  start(spec);
  ready();
  const int moves = layer->stepCount();
  ASSERT_TRUE(drag(1, 2, 0, -1));
  EXPECT_EQ(layer->stepCount(), moves - 1);
  EXPECT_EQ(effectCount("music/move_do.mp3"), 1) << "one swap for the whole drag";
  ASSERT_TRUE(settle());
  // Three candies give 300, and a random refill may add more, so this is a lower bound.
  EXPECT_GE(layer->score(), 300);
  const auto state = playStateJson(*layer);
  EXPECT_EQ(state["stepCount"], moves - 1);
  EXPECT_EQ(state["score"], layer->score());
  EXPECT_EQ(state["grid"].size(), 9u);
  EXPECT_EQ(state["grid"][0][2]["type"], typeAt(0, 2));
}

TEST_F(TouchAndTurnTest, ACascadeScoresDoubleInItsSecondPass) {
  LevelSpec spec;
  // Clearing the sixes drops the 2 above them into a line of 2s in row 1.
  spec.candy = quietBoardWith({{1, 2}, {2, 2}, {3, 2}});
  // The 2 in row 4 falls three rows once the sixes in rows 1 to 3 are gone, and lands beside the
  // two 2s in row 1.
  spec.candy[size_t(8 - 4)][2] = '2';
  spec.candy[size_t(8 - 1)][0] = '2';
  spec.candy[size_t(8 - 1)][1] = '2';
  start(spec);
  layer->checkAndRemoveChain();
  EXPECT_EQ(layer->score(), 300);
  finishAnimations();
  layer->fallAndRefill();
  finishAnimations();
  ASSERT_EQ(typeAt(1, 2), CANDY_2);
  layer->checkAndRemoveChain();
  EXPECT_GE(layer->score(), 300 + 3 * 200) << "every candy of the first cascade scores 200";
}

TEST_F(TouchAndTurnTest, TheBoardTakesNoSwapWhileItFalls) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}});
  start(spec);
  layer->scheduleUpdate();
  bool filled = false;
  // Watches for the frame on which needFill turns from true to false, the moment the refill is
  // done and the fall begins.
  for (int frame = 0; frame < 120 && !filled; ++frame) {
    const bool pending = layer->needFill();
    frames(1);
    filled = pending && !layer->needFill();
  }
  ASSERT_TRUE(filled);
  EXPECT_FALSE(layer->boardAcceptsSwap()) << "the candies have just started to fall";
}

TEST_F(TouchAndTurnTest, DragsOffTheBoardOrAcrossABarStartNothing) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.slide = std::vector<std::string>(9, ".........");
  spec.slide[size_t(8 - 2)][3] = 'r';  // (2, 3) | (2, 4)
  spec.slide[size_t(8 - 5)][6] = 'l';  // (5, 5) | (5, 6)
  start(spec);
  ready();
  // Three drags leave the board at the top, left and bottom; the other three cross a bar, one of
  // them from both sides.
  const struct {
    int row, col;
    float dx, dy;
  } drags[] = {{8, 4, 0, 1}, {4, 0, -1, 0}, {2, 3, 1, 0}, {2, 4, -1, 0}, {5, 5, 1, 0}, {0, 4, 0, -1}};
  for (const auto& d : drags) {
    drag(d.row, d.col, d.dx, d.dy);
    EXPECT_EQ(effectCount("music/move_undo.mp3") + effectCount("music/move_do.mp3"), 0) << d.row << "," << d.col;
  }
  // isSlide tells whether the way is open: false across a bar, true where nothing blocks.
  EXPECT_FALSE(layer->isSlide(2, 3, SLIDE_RIGHT));
  EXPECT_TRUE(layer->isSlide(2, 3, SLIDE_UP));
  EXPECT_FALSE(layer->isSlide(5, 6, SLIDE_LEFT));
}

TEST_F(TouchAndTurnTest, WaitingSpecialsFireOneAtATimeRightmostFirst) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  Candy* left = at(4, 1);
  // The column decides before the row: column 7 fires ahead of column 1 although it lies lower.
  Candy* right = at(2, 7);
  left->setComboMode(COMBO_BOMB);
  left->setComboPlaying(true);
  right->setComboMode(COMBO_LIGHTNING_V);
  right->setComboPlaying(true);
  layer->checkAndRemoveChain();  // nothing to match: the move ends
  EXPECT_TRUE(right->getIsNeedRemove());
  EXPECT_FALSE(left->getIsNeedRemove());
  ASSERT_TRUE(settle());
  EXPECT_FALSE(anyWaitingSpecial());
}

}  // namespace

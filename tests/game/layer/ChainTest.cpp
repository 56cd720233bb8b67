// Finding lines and the specials they leave.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

// Checks what one pass of checkAndRemoveChain marks for removal and what it keeps, whether as a
// special, under ice or for a merge. Tests lay chosen pieces on a quiet board, start the layer,
// swap two cells where the case needs it, run the pass and read the flags it left on the candies.
// Rows count from the bottom while the obstacle strings run from the top, so string 8 is row 0.
// What happens after the pass is read only once settle or finishAnimations has run.
class ChainTest : public BoardFixture {
 protected:
  GamePlayLayer* board(const std::vector<BoardPos>& sixes, std::vector<std::pair<int, int>> goals = {}) {
    LevelSpec spec;
    spec.candy = quietBoardWith(sixes);
    spec.goals = std::move(goals);
    return start(spec);
  }
  // A swap as the finger makes it, then the pass that follows once it has ended.
  void swapAndCheck(BoardPos from, BoardPos to) {
    swap(from.first, from.second, to.first, to.second);
    frames(15);
    layer->checkAndRemoveChain();
  }
  // Freed cells are null in the grid and count as nothing. A piece kept as a special carries no
  // mark, so it is not counted either.
  int marked() const {
    int n = 0;
    for (Candy* c : layer->candyGrid) n += c && c->getIsNeedRemove();
    return n;
  }
};

// Cells are {row, column}. The removed count leaves out the piece that stays as the special: a
// line of four gives 3 and an L of five gives 4, while a plain three gives 3.
struct ShapeCase {
  const char* name;
  std::vector<BoardPos> sixes;
  bool swapped;
  BoardPos from, to;  // the swap, when swapped
  BoardPos special;
  ComboMode mode;  // COMBO_COLOR: a colour candy by the end of the pass
  int removed;
};

TEST_F(ChainTest, ShapesLeaveTheirSpecialsWhereTheRulesSay) {
  // After a swap the move picks the special's direction, not the line: the same four in row 0 give
  // COMBO_LIGHTNING_V when (1,2) drops into (0,2), but COMBO_LIGHTNING_H when (0,4) slides to
  // (0,3). Without a swap the line decides, a column giving H and a row V, and the special sits at
  // the far end, (3,0) or (0,3).
  const ShapeCase cases[] = {
      {"three in a row", {{0, 0}, {0, 1}, {0, 2}}, false, {}, {}, {-1, -1}, COMBO_NONE, 3},
      {"cascade vertical four", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false, {}, {}, {3, 0}, COMBO_LIGHTNING_H, 3},
      {"cascade horizontal four", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, false, {}, {}, {0, 3}, COMBO_LIGHTNING_V, 3},
      {"four by an up-down swap", {{0, 0}, {0, 1}, {0, 3}, {1, 2}}, true, {1, 2}, {0, 2}, {0, 2}, COMBO_LIGHTNING_V, 3},
      {"four by a sideways swap", {{0, 0}, {0, 1}, {0, 2}, {0, 4}}, true, {0, 4}, {0, 3}, {0, 3}, COMBO_LIGHTNING_H, 3},
      {"L crossing", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}, false, {}, {}, {0, 0}, COMBO_BOMB, 4},
      {"T crossing", {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 1}}, false, {}, {}, {0, 1}, COMBO_BOMB, 4},
      {"swapped L", {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 2}}, true, {1, 2}, {0, 2}, {0, 2}, COMBO_BOMB, 4},
      {"five in a line", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, false, {}, {}, {0, 4}, COMBO_COLOR, 4},
      {"six in a line", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, false, {}, {}, {0, 5}, COMBO_COLOR, 5},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    board(c.sixes);
    if (c.swapped)
      swapAndCheck(c.from, c.to);
    else
      layer->checkAndRemoveChain();
    EXPECT_EQ(marked(), c.removed);
    EXPECT_EQ(layer->comboCount(), 0) << "the pass itself counts no cascade";
    if (c.mode != COMBO_NONE) {
      Candy* special = at(c.special.first, c.special.second);
      ASSERT_TRUE(special);
      EXPECT_FALSE(special->getIsNeedRemove());
      // A colour candy is told by its candy type and has no combo mode, so it needs its own check.
      if (c.mode == COMBO_COLOR) {
        EXPECT_EQ(special->getCandyType(), CANDY_COLOR);
        EXPECT_EQ(special->getComboMode(), COMBO_NONE);
      } else {
        EXPECT_EQ(special->getComboMode(), c.mode);
      }
      EXPECT_EQ(effectCount("music/candy1.mp3"), 1);
    }
    // Each case starts a new layer, and the sound count must begin at zero or the next special
    // would be counted on top of this one.
    layer->removeFromParent();
    engine::AudioEngine::getInstance()->clearRequests();
  }
}

TEST_F(ChainTest, APieceThatStaysUnderIceLosesItsLineMark) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}});
  spec.obstacle = std::vector<std::string>(9, ".........");
  // Two layers, so the single layer a pass takes leaves the piece locked and on the board through
  // the settle.
  spec.obstacle[8][1] = '2';
  start(spec);
  layer->checkAndRemoveChain();
  Candy* iced = at(0, 1);
  EXPECT_FALSE(iced->getIsNeedRemove());
  ASSERT_TRUE(settle());
  // Else a blast of a later move would take it for part of a line, which
  // breaks the bricks and bars beside it as a blast does not.
  EXPECT_EQ(iced->getRemoveMode(), REMOVE_NONE);
}

TEST_F(ChainTest, ALineAllUnderIceBreaksTheIceAndTheMoveGoesOn) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}});
  spec.obstacle = std::vector<std::string>(9, ".........");
  spec.obstacle[8] = "111......";
  start(spec);
  layer->checkAndRemoveChain();
  EXPECT_EQ(marked(), 0);
  EXPECT_TRUE(layer->iceList.empty());
  EXPECT_FALSE(layer->canTouch()) << "the line is still there for the next pass";
  // The first pass spent itself on the single layers, so only this one finds the three pieces free
  // to go.
  layer->checkAndRemoveChain();
  EXPECT_EQ(marked(), 3);
}

TEST_F(ChainTest, DiagonalTouchesMakeTwoGroups) {
  // (0,2) and (1,3) meet only at a corner. Two plain threes lose all six pieces and sound no
  // special, whereas six in one line would keep one.
  board({{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 5}});
  layer->checkAndRemoveChain();
  EXPECT_EQ(marked(), 6);
  EXPECT_EQ(effectCount("music/candy1.mp3"), 0);
}

TEST_F(ChainTest, ALineSpecialInANewFourFiresAndBecomesTheNewSpecial) {
  board({{0, 0}, {0, 1}, {0, 3}, {1, 2}});
  at(1, 2)->setComboMode(COMBO_LIGHTNING_H);
  swapAndCheck({1, 2}, {0, 2});
  Candy* moved = at(0, 2);
  EXPECT_EQ(moved->getComboMode(), COMBO_LIGHTNING_V);
  // Columns 0 to 3 are the new line itself, so only columns 4 to 8 prove that the old row special
  // fired before it was replaced.
  for (int col = 4; col < 9; ++col) EXPECT_TRUE(at(0, col)->getIsNeedRemove()) << "its old row blast, col " << col;
  EXPECT_EQ(effectCount("music/candy_baozhao2.mp3"), 1) << "the old row effect still plays";
}

TEST_F(ChainTest, IceProtectsACandyInALine) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}});
  spec.obstacle = {".........", ".........", ".........", ".........", ".........",
                   ".........", ".........", ".........", ".2......."};
  spec.goals = {{GOAL_ICE, 2}};
  start(spec);
  layer->checkAndRemoveChain();
  EXPECT_FALSE(at(0, 1)->getIsNeedRemove());
  EXPECT_TRUE(at(0, 1)->getIsIceLocked());
  // One pass takes one layer: 2 becomes 1, the ice element changes to match, and the goal of 2
  // counts 1. Goal slots start at 1, so the first goal is goalInfos[1].
  EXPECT_EQ(at(0, 1)->iceLayerCount, 1);
  EXPECT_EQ(layer->iceList.front()->getElementType(), MAP_ICE_1);
  EXPECT_TRUE(at(0, 0)->getIsNeedRemove());
  EXPECT_TRUE(at(0, 2)->getIsNeedRemove());
  EXPECT_EQ(layer->goalInfos[1].finishCount, 1);
}

TEST_F(ChainTest, AColourCandyInABlastedRowFiresOnTheBlastColour) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{4, 8}}, 'c');
  start(spec);
  Candy* line = at(4, 0);
  ASSERT_EQ(line->getCandyType(), CANDY_4);
  line->setComboMode(COMBO_LIGHTNING_H);
  // Marking the row special directly, with no line on the board, leaves its blast along row 4 as
  // the one thing that can reach the colour candy at (4,8).
  layer->markRemove(line, false);
  EXPECT_EQ(at(4, 8)->getColorType(), CANDY_4);
  for (Candy* c : layer->candyGrid) {
    if (c->getCandyType() != CANDY_4) continue;
    EXPECT_TRUE(c->getIsNeedRemove()) << c->getRow() << "," << c->getCol();
  }
}

TEST_F(ChainTest, MergePiecesSlideIntoOneCellAndGrow) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {1, 2}}, 'm');
  spec.goals = {{GOAL_BARFIX, 1}};
  start(spec);
  swapAndCheck({1, 2}, {0, 2});
  EXPECT_TRUE(at(0, 2)->getIsHetiItem());
  EXPECT_TRUE(at(0, 0)->getIsNeedHeti());
  finishAnimations();
  EXPECT_EQ(typeAt(0, 2), CANDY_BARFIX_2) << "the swapped piece's cell";
  EXPECT_EQ(at(0, 0), nullptr);
  EXPECT_EQ(at(0, 1), nullptr);
  // Growing to the second stage is not yet a finished piece, so the goal does not move.
  EXPECT_EQ(layer->goalInfos[1].finishCount, 0);
  layer->removeFromParent();

  // Three last-stage pieces stay one, which flies to its goal.
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}}, 'm');
  start(spec);
  // The board letter gives first-stage pieces, so they are raised to the last stage by hand before
  // the pass.
  for (int col = 0; col < 3; ++col) at(0, col)->changeCandyType(CANDY_BARFIX_3);
  layer->checkAndRemoveChain();
  EXPECT_TRUE(at(0, 2)->getIsHetiItem()) << "after a cascade: the first piece of the last run";
  finishAnimations();
  EXPECT_EQ(layer->goalInfos[1].finishCount, 1);
  EXPECT_EQ(at(0, 2), nullptr) << "the grown piece left for the goal";
}

}  // namespace

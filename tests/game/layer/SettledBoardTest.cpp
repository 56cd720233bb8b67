// After every settled move on the starter levels, whatever the moves were:
// every cell holds a piece, nothing is left marked, no candy runs an
// action, and each candy rests at its cell's centre.
#include <gtest/gtest.h>

#include <cstdlib>

#include "BoardFixture.h"

namespace {

class SettledBoardTest : public BoardFixture {
 protected:
  struct Move {
    BoardPos from, to;
  };

  // Swaps that stand: a line at either end, or a special pair.
  std::vector<Move> standingMoves() {
    std::vector<Move> moves;
    for (int row = 0; row < 9; ++row) {
      for (int col = 0; col < 9; ++col) {
        for (auto [dr, dc, dir] : {std::tuple(0, 1, SLIDE_RIGHT), std::tuple(1, 0, SLIDE_UP)}) {
          Candy* a = at(row, col);
          Candy* b = at(row + dr, col + dc);
          if (!a || !b || !a->isCanSwapItem() || !b->isCanSwapItem() || a->getIsIceLocked() || b->getIsIceLocked() ||
              !layer->isSlide(row, col, dir))
            continue;
          bool pair = (a->isPropsCandy() && b->isPropsCandy()) || (a->getCandyType() == CANDY_COLOR && b->isCandy()) ||
                      (b->getCandyType() == CANDY_COLOR && a->isCandy());
          layer->swapCandyInfo({row, col}, {row + dr, col + dc});
          std::vector<Candy*> runs[4];
          layer->getColChain(a, runs[0]);
          layer->getRowChain(a, runs[1]);
          layer->getColChain(b, runs[2]);
          layer->getRowChain(b, runs[3]);
          layer->swapCandyInfo({row, col}, {row + dr, col + dc});
          bool line = false;
          for (const auto& run : runs) line = line || run.size() >= 3;
          if (line || pair) moves.push_back({{row, col}, {row + dr, col + dc}});
        }
      }
    }
    return moves;
  }

  void expectSettled(int level, long seed, int move) {
    SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed) + " move " + std::to_string(move));
    for (int row = 0; row < 9; ++row) {
      for (int col = 0; col < 9; ++col) {
        Candy* c = at(row, col);
        ASSERT_NE(c, nullptr) << row << "," << col;
        EXPECT_EQ(c->getRow(), row);
        EXPECT_EQ(c->getCol(), col);
        EXPECT_FALSE(c->getIsNeedRemove()) << row << "," << col;
        EXPECT_FALSE(c->getIsRemoveItem()) << row << "," << col;
        EXPECT_EQ(c->getNumberOfRunningActions(), 0) << row << "," << col;
        EXPECT_EQ(c->getPosition(), cellCentre(row, col)) << row << "," << col;
      }
    }
  }
};

TEST_F(SettledBoardTest, ManySeededMovesOnTheStarterLevels) {
  int played = 0;
  for (int level = 1; level <= 5; ++level) {
    for (long seed = 1; seed <= 4; ++seed) {
      setFixedRandomSeed(seed * 7919 + level);
      DataHandle::resetForTests();
      startLevel(level);
      ASSERT_TRUE(settle()) << "level " << level << " opens";
      expectSettled(level, seed, 0);
      for (int move = 1; move <= 12; ++move) {
        auto moves = standingMoves();
        if (moves.empty()) break;  // a reshuffle is the hint search's business
        const Move& m = moves[size_t(lrand48() % long(moves.size()))];
        layer->unscheduleUpdate();
        swap(m.from.first, m.from.second, m.to.first, m.to.second);
        ASSERT_TRUE(settle()) << "level " << level << " seed " << seed << " move " << move;
        expectSettled(level, seed, move);
        if (HasFailure()) return;
        ++played;
      }
      layer->removeFromParent();
      layer = nullptr;
    }
  }
  EXPECT_GT(played, 150);
}

}  // namespace

// After every settled move on the starter levels, whatever the moves were:
// every cell holds a piece, nothing is left marked, no candy runs an
// action, and each candy rests at its cell's centre.
#include <gtest/gtest.h>

#include <cstdlib>

#include "BoardFixture.h"

namespace {

using SettledBoardTest = BoardFixture;

std::string trace(int level, long seed, int move) {
  return "level " + std::to_string(level) + " seed " + std::to_string(seed) + " move " + std::to_string(move);
}

TEST_F(SettledBoardTest, ManySeededMovesOnTheStarterLevels) {
  int played = 0;
  for (int level = 1; level <= 5; ++level) {
    for (long seed = 1; seed <= 4; ++seed) {
      setFixedRandomSeed(seed * 7919 + level);
      DataHandle::resetForTests();
      startLevel(level);
      // The level must not end under the moves: goals out of reach, moves to spare.
      layer->goalInfos[1].goalCount = 100000;
      layer->updateStep(1000);
      ASSERT_TRUE(settle()) << "level " << level << " opens";
      expectSettled(trace(level, seed, 0));
      for (int move = 1; move <= 12; ++move) {
        auto moves = standingMoves();
        if (moves.empty()) break;  // a reshuffle is the hint search's business
        const Move& m = moves[size_t(lrand48() % long(moves.size()))];
        layer->unscheduleUpdate();
        swap(m.from.first, m.from.second, m.to.first, m.to.second);
        ASSERT_TRUE(settle()) << "level " << level << " seed " << seed << " move " << move;
        expectSettled(trace(level, seed, move));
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

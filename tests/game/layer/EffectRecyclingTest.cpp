// The removal pass's effects leave the board when they end and wait in the
// play stocks for the next move, out of every count of what is on screen.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

class EffectRecyclingTest : public BoardFixture {};

TEST_F(EffectRecyclingTest, AMovesEffectsLeaveWhenDoneAndWaitForTheNextMove) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}});
  start(spec);
  PlayStocks& stocks = layer->getPlayStocks();
  const size_t boardChildren = layer->boardNode->getChildrenCount();
  const size_t layerChildren = layer->getChildrenCount();
  engine::LayoutStock* const effects[] = {&stocks.sparkles(), &stocks.puffs()};
  const size_t full = stocks.sparkles().size();

  layer->checkAndRemoveChain();
  for (engine::LayoutStock* stock : effects) {
    EXPECT_EQ(stock->size(), full - 3) << stock->file();
    EXPECT_EQ(stock->lent(), 3u) << stock->file();
  }
  EXPECT_EQ(layer->boardNode->getChildrenCount(), boardChildren + 6) << "a sparkle and a puff per candy";
  EXPECT_EQ(layer->getChildrenCount(), layerChildren + 3) << "a floating score per candy";

  ASSERT_TRUE(settle());
  finishAnimations();
  for (engine::LayoutStock* stock : effects) {
    EXPECT_EQ(stock->size(), full) << stock->file();
    EXPECT_EQ(stock->lent(), 0u) << stock->file() << ": every one back";
  }
  EXPECT_EQ(layer->boardNode->getChildrenCount(), boardChildren);
  EXPECT_EQ(layer->getChildrenCount(), layerChildren);
}

}  // namespace

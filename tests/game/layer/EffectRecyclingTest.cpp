// The removal pass's effects play from batches that stay on the screen for
// the level: a move adds no node, and its effects are free again once done.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

// Checks that effects started by a removal pass or by addBeam run inside batches the layer already
// holds. The tests take the batches from getPlayStocks, start effects and compare playing counts,
// free counts and bursts. Child counts of the board and the layer are taken after start and before
// the pass, so the batches are already in them and an added node would show as a difference.
class EffectRecyclingTest : public BoardFixture {};

TEST_F(EffectRecyclingTest, AMovesEffectsPlayFromTheBatchesAndAreFreeAgainWhenDone) {
  LevelSpec spec;
  // A swap to make on the right keeps the board alive whatever the refill
  // draws: a dead board's reshuffle banner would be a node of its own.
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}, {4, 6}, {4, 7}, {5, 8}});
  start(spec);
  PlayStocks& stocks = layer->getPlayStocks();
  const size_t boardChildren = layer->boardNode->getChildrenCount();
  const size_t layerChildren = layer->getChildrenCount();
  engine::LayoutBatch* const played[] = {&stocks.puffs(), &stocks.scoreHints()};
  // One number serves both batches, as the test expects puffs and score hints to start with
  // equally many free.
  const size_t free = stocks.puffs().getFreeCount();
  // Guards the index below; sparkles are bursts of one shared particle system, so they are counted
  // by active bursts and not by playing layouts.
  ASSERT_EQ(stocks.sparkles().getBurstSystems().size(), 1u);
  engine::ParticleSystem* sparkles = stocks.sparkles().getBurstSystems()[0].get();

  layer->checkAndRemoveChain();
  for (engine::LayoutBatch* batch : played) {
    // One effect for each of the three removed candies.
    EXPECT_EQ(batch->getPlayingCount(), 3u) << batch->getFile();
    EXPECT_EQ(batch->getFreeCount(), free - 3) << batch->getFile();
  }
  EXPECT_EQ(sparkles->getActiveBursts(), 3u);
  EXPECT_EQ(layer->boardNode->getChildrenCount(), boardChildren);
  EXPECT_EQ(layer->getChildrenCount(), layerChildren);

  // The board has to come to rest before the effects are run out, so the counts below also cover
  // the refill, which must leave the number of board children as it was.
  ASSERT_TRUE(settle());
  finishAnimations();
  for (engine::LayoutBatch* batch : played) {
    EXPECT_EQ(batch->getPlayingCount(), 0u) << batch->getFile();
    EXPECT_EQ(batch->getFreeCount(), free) << batch->getFile() << ": every one back, none read anew";
  }
  EXPECT_EQ(sparkles->getParticleCount(), 0u);
  EXPECT_EQ(layer->boardNode->getChildrenCount(), boardChildren);
  EXPECT_EQ(layer->getChildrenCount(), layerChildren);
}

TEST_F(EffectRecyclingTest, ABombsBlastsAndALightningsBeamPlayFromTheirBatches) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {0, 2}});
  start(spec);
  // Both specials sit in the line of three, so a single pass sets off a column beam from (0,0) and
  // a bomb from (0,2).
  layer->getCandyByRowCol(0, 0)->setComboMode(COMBO_LIGHTNING_V);
  layer->getCandyByRowCol(0, 2)->setComboMode(COMBO_BOMB);
  PlayStocks& stocks = layer->getPlayStocks();
  // Beams are kept by candy type and direction, so the batch is looked up with the type of the
  // candy that will fire.
  engine::LayoutBatch* beams = stocks.beams(layer->getCandyByRowCol(0, 0)->getCandyType(), LightningBeam::Column);
  ASSERT_NE(beams, nullptr);
  const auto& booms = stocks.booms();
  ASSERT_EQ(booms[0]->getBurstSystems().size(), 1u);
  ASSERT_EQ(booms[2]->getBurstSystems().size(), 1u);
  const size_t boardChildren = layer->boardNode->getChildrenCount();
  const size_t layerChildren = layer->getChildrenCount();

  layer->checkAndRemoveChain();
  EXPECT_EQ(beams->getPlayingCount(), 1u) << beams->getFile();
  // The bomb's effect is spread over three batches: the first and last are particle bursts, the
  // middle one a played layout, hence the different counters.
  EXPECT_EQ(booms[0]->getBurstSystems()[0]->getActiveBursts(), 1u) << booms[0]->getFile();
  EXPECT_EQ(booms[1]->getPlayingCount(), 1u) << booms[1]->getFile();
  EXPECT_EQ(booms[2]->getBurstSystems()[0]->getActiveBursts(), 1u) << booms[2]->getFile();
  EXPECT_EQ(layer->boardNode->getChildrenCount(), boardChildren);
  EXPECT_EQ(layer->getChildrenCount(), layerChildren);

  frames(60);
  EXPECT_EQ(beams->getPlayingCount(), 0u);
  EXPECT_EQ(booms[1]->getPlayingCount(), 0u);
}

TEST_F(EffectRecyclingTest, TheBeamStartedLastDrawsOverTheOthers) {
  LevelSpec spec;
  spec.candy = quietBoardWith({});
  start(spec);
  Candy* first = layer->getCandyByRowCol(0, 0);
  Candy* second = layer->getCandyByRowCol(0, 1);
  // With equal types both beams would come from one batch and there would be no order between
  // batches to compare.
  ASSERT_NE(first->getCandyType(), second->getCandyType());
  PlayStocks& stocks = layer->getPlayStocks();
  engine::LayoutBatch* firstBeams = stocks.beams(first->getCandyType(), LightningBeam::Row);
  engine::LayoutBatch* secondBeams = stocks.beams(second->getCandyType(), LightningBeam::Row);
  ASSERT_TRUE(firstBeams && secondBeams);

  // Either colour first: the order the level's batches were made in must not decide.
  for (Candy* top : {second, first, second}) {
    Candy* under = top == first ? second : first;
    layer->addBeam(under, LightningBeam::Row);
    layer->addBeam(top, LightningBeam::Row);
    frames(1);
    engine::LayoutBatch* topBeams = top == first ? firstBeams : secondBeams;
    engine::LayoutBatch* underBeams = top == first ? secondBeams : firstBeams;
    EXPECT_GT(topBeams->getDrawOrder(), underBeams->getDrawOrder()) << topBeams->getFile();
  }
}

}  // namespace

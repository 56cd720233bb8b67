// The star bar: its fill by score band, and the stars it lights.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/nodes/ProgressTimer.h"
#include "node/StarBarFill.h"

namespace {

// Checks the bar's arithmetic on its own and then on a running layer. starBarFill turns a score
// and three thresholds into a percentage and a star; the layer test feeds scores to updateScore
// and watches the bar, the star count and the star sound. A star lights when its threshold is
// reached exactly, and its sound plays once.
TEST(StarBarFillTest, FillsByBandAndEarnsTheBandsStar) {
  struct Case {
    int score, t1, t2, t3;
    float percent;
    int star;
  };
  // The first star sits at 45 percent, the others at 60 and 75: 1500 is halfway from 1000 to 2000,
  // so 45 + 7.5 gives 52.5.
  const Case cases[] = {
      {0, 1000, 2000, 3000, 0, 0},
      {500, 1000, 2000, 3000, 22.5f, 0},
      {999, 1000, 2000, 3000, 44.955f, 0},
      {1000, 1000, 2000, 3000, 45, 1},
      {1500, 1000, 2000, 3000, 52.5f, 1},
      {2000, 1000, 2000, 3000, 60, 2},
      {3000, 1000, 2000, 3000, 75, 3},
      {4000, 1000, 2000, 3000, 90, 3},
      {999999, 1000, 2000, 3000, 100, 3},
      // Equal thresholds in the catalogue: no division by a band of no width.
      {3000, 1000, 3000, 3000, 75, 3},
      {3001, 1000, 3000, 3000, 100, 3},
      {0, 0, 0, 0, 75, 3},
  };
  for (const Case& c : cases) {
    StarBarFill fill = starBarFill(c.score, c.t1, c.t2, c.t3);
    EXPECT_NEAR(fill.percent, c.percent, 0.001f) << c.score << " of " << c.t1 << "/" << c.t2 << "/" << c.t3;
    EXPECT_EQ(fill.star, c.star) << c.score;
  }
}

class StarBarTest : public BoardFixture {};

TEST_F(StarBarTest, ScoresAtTheThresholdsLightEachStarOnceAndALeapLightsThePassedOnes) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.stepCount = 10;  // thresholds 1000, 2000, 3000
  start(spec);
  ASSERT_NE(layer->starBar, nullptr);
  layer->updateScore(1000);
  EXPECT_FLOAT_EQ(layer->starBar->getPercentage(), 45);
  EXPECT_EQ(layer->starCount(), 1);
  EXPECT_EQ(effectCount("music/star.mp3"), 1);
  // updateScore takes the whole score, not an increase: 1900 replaces 1000 and stays below the
  // second threshold.
  layer->updateScore(1900);
  EXPECT_EQ(effectCount("music/star.mp3"), 1) << "the same band shows its star once";
  layer->updateScore(5000);
  EXPECT_EQ(layer->starCount(), 3);
  EXPECT_EQ(effectCount("music/star.mp3"), 3) << "star 2 lights on the way to star 3";
  EXPECT_FLOAT_EQ(layer->starBar->getPercentage(), 100);
}

}  // namespace

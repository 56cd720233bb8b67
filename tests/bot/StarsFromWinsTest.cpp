// Star thresholds read off the bot's winning scores.
#include "StarsFromWins.h"

#include <gtest/gtest.h>

namespace {

int reaching(const std::vector<int>& wins, int threshold) {
  int n = 0;
  for (int score : wins) n += score >= threshold;
  return n;
}

TEST(StarsFromWins, OneStarForEveryWinThreeForTheBestShare) {
  std::vector<int> wins;
  for (int k = 0; k < 100; ++k) wins.push_back(20000 + 500 * k);  // 20,000 - 69,500 over 20 moves
  const auto stars = starsFromWins(wins, 20, 0.2);
  ASSERT_TRUE(stars);
  EXPECT_EQ(reaching(wins, 20 * (*stars)[0]), 100);
  EXPECT_EQ(reaching(wins, 20 * (*stars)[1]), 51);  // the median and above
  EXPECT_EQ(reaching(wins, 20 * (*stars)[2]), 20);
}

TEST(StarsFromWins, ThresholdsRiseAndTheBestWinKeepsThreeStars) {
  struct Case {
    std::vector<int> wins;
    int moves;
  } cases[] = {
      {{30000}, 10},                // one win
      {{30000, 30000, 30000}, 10},  // all alike
      {{30005, 30009}, 10},         // closer than a point per move
      {{9, 12}, 10},                // below a point per move
  };
  for (const Case& c : cases) {
    const auto stars = starsFromWins(c.wins, c.moves, 0.2);
    ASSERT_TRUE(stars);
    EXPECT_GE((*stars)[0], 1);
    EXPECT_LT((*stars)[0], (*stars)[1]);
    EXPECT_LT((*stars)[1], (*stars)[2]);
    if (c.wins.front() >= c.moves * 3) {
      EXPECT_EQ(reaching(c.wins, c.moves * (*stars)[0]), int(c.wins.size()));
      EXPECT_GE(c.wins.back(), c.moves * (*stars)[2]);
    }
  }
  EXPECT_FALSE(starsFromWins({}, 20, 0.2));
}

}  // namespace

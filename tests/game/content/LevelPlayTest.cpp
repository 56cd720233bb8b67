// Every committed level, built by the real play layer from its map and its
// catalogue entry and played for a few seeded moves: the opening settles
// without clearing anything by itself, and after each move every board cell
// is filled again and at rest, until the level is won.
#include <cstdlib>
#include <string>

#include "game/layer/BoardFixture.h"

namespace {

class LevelPlayTest : public BoardFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelPlayTest, OpensQuietAndSettlesAfterEveryMove) {
  const auto [first, last] = GetParam();
  int played = 0;
  for (int level = first; level <= last; ++level) {
    const std::string name = "level " + std::to_string(level);
    setFixedRandomSeed(level);
    DataHandle::resetForTests();
    startLevel(level);
    // Out of reach, so six moves never end the level before the board settles.
    for (auto& [slot, goal] : layer->goalInfos)
      if (goal.goalType != GOAL_NONE) goal.goalCount = 1000;
    ASSERT_TRUE(settle()) << name << " opens";
    EXPECT_EQ(layer->score(), 0) << name << ": the opening cleared a line by itself";
    for (int row = 0; row < 9; ++row)
      for (int col = 0; col < 9; ++col)
        if (layer->borderLayer->withinMap(row, col)) {
          EXPECT_NE(typeAt(row, col), CANDY_NONE) << name << " cell " << row << "," << col;
        }
    expectSettled(name + " opening");
    for (int move = 1; move <= 6; ++move) {
      auto moves = standingMoves();
      if (moves.empty()) break;  // reshuffling belongs to the hint search
      const Move& m = moves[size_t(lrand48() % long(moves.size()))];
      layer->unscheduleUpdate();
      swap(m.from.first, m.from.second, m.to.first, m.to.second);
      const bool settled = settle();
      ++played;
      // A level won this early goes on to its bonus or its result, not to another swap.
      if (layer->checkAccomplishGoals()) break;
      ASSERT_TRUE(settled) << name << " move " << move;
      expectSettled(name + " move " + std::to_string(move));
    }
    if (HasFailure()) return;
    layer->removeFromParent();
    layer = nullptr;
  }
  // Most openings offer a move; a dead one is reshuffled by the hint search.
  EXPECT_GT(played, 5 * (last - first + 1));
}

INSTANTIATE_TEST_SUITE_P(Chapters, LevelPlayTest,
                         ::testing::Values(std::pair(1, 23), std::pair(24, 53), std::pair(54, 84), std::pair(85, 114),
                                           std::pair(115, 136), std::pair(137, 158)),
                         [](const auto& chapter) {
                           return "Levels" + std::to_string(chapter.param.first) + "To" +
                                  std::to_string(chapter.param.second);
                         });

}  // namespace

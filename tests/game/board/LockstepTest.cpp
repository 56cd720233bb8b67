// The board model and the real play screen play the same seeded games on
// the game's own levels: after every settled move the boards, the score,
// the goal counts and the moves left must be the same.
#include "game/board/LockstepFixture.h"

namespace {

TEST_F(Lockstep, TheModelPlaysTheScreensGamesOnEveryLevelItRules) {
  int levels = 0, moves = 0, pairs = 0;
  for (int level = 1; level <= kLevels; ++level) {
    std::optional<BoardLevel> rules = readBoardLevel(level);
    if (!rules || !rules->missingRule().empty()) continue;
    ++levels;
    for (long seed : kSeeds) {
      const std::string game = "level " + std::to_string(level) + " seed " + std::to_string(seed);
      std::vector<std::pair<int, int>> draws;
      startRecorded(level, seed, draws);
      ReplayedDraws replay(draws);
      Board board(*rules, replay);
      ASSERT_EQ(difference(board), "") << game << " at the start";
      for (int move = 0; move < kMovesPerGame; ++move) {
        ASSERT_TRUE(settleFully()) << game;
        if (ended()) break;
        const std::optional<Board::Hint> chosen = chooseMove(board);
        if (!chosen) break;
        swap(chosen->from.first, chosen->from.second, chosen->to.first, chosen->to.second);
        ASSERT_TRUE(settleFully()) << game;
        const Board::Swap made = board.playMove(chosen->from, chosen->to);
        ASSERT_TRUE(made == Board::Swap::Made || made == Board::Swap::SpecialPair) << game << " move " << move;
        pairs += made == Board::Swap::SpecialPair;
        ASSERT_FALSE(replay.mismatch) << game << " move " << move << ": the model drew otherwise";
        ASSERT_EQ(difference(board), "") << game << " after move " << move;
        ++moves;
      }
    }
  }
  std::printf("lockstep: %d levels, %d moves, %d of them special pairs\n", levels, moves, pairs);
  EXPECT_GT(levels, 0);
}

}  // namespace

// The board model and the real play screen side by side where it matters
// most that they agree at the end: games on the game's own levels that use
// the five props between moves, and games played through a level's bonus
// to the level's end, where the final score must be the screen's.
#include <algorithm>
#include <array>

#include "game/board/LockstepFixture.h"

namespace {

// Past a difference in the draws the model goes on with draws that vary,
// so that its refill cannot cascade for ever and the difference is told.
class GuardedDraws : public ReplayedDraws {
 public:
  using ReplayedDraws::ReplayedDraws;
  int below(int n) override {
    const int drawn = ReplayedDraws::below(n);
    return mismatch ? int(++past % unsigned(n)) : drawn;
  }
  unsigned past = 0;
};

class LockstepPropsBonus : public Lockstep {
 protected:
  // Starts the level on the screen with its draws recorded, and the model on them.
  std::optional<Board> begin(const BoardLevel& rules, int level, long seed) {
    draws.clear();
    startRecorded(level, seed, draws);
    replay.emplace(draws);
    return Board(rules, *replay);
  }

  // The hint played on both; false when there is none.
  bool playHint(Board& board, const std::string& where) {
    const std::optional<Board::Hint> chosen = plainHint(board);
    if (!chosen) return false;
    swap(chosen->from.first, chosen->from.second, chosen->to.first, chosen->to.second);
    EXPECT_TRUE(settleFully()) << where;
    EXPECT_EQ(board.playMove(chosen->from, chosen->to), Board::Swap::Made) << where;
    return true;
  }

  // The prop armed (one in stock) and the cell touched, as a player would;
  // true when the screen spent it.
  bool usePropOnScreen(ToolType tool, const BoardPos& cell) {
    DataHandle* data = DataHandle::getInstance();
    data->unlockProps(tool, 1 - data->toolCountInfo[tool]);
    layer->touchTool(tool);
    engine::Touch touch;
    touch.begin(layer->getMapBoxPosByRowCol(cell.first, cell.second));
    layer->onTouchBegan(&touch, nullptr);
    layer->onTouchEnded(&touch, nullptr);
    const bool spent = data->toolCountInfo[tool] == 0;
    // The hammer strikes a third of a second into its effect; the board does not wait for it.
    frames(30);
    for (int frame = 0; frame < 600 && layer->propPlaying(); ++frame) frames(1);
    frames(2);
    return spent;
  }

  // Runs the screen through the bonus to the level-completed banner.
  bool bonusEndsOnScreen() {
    for (int frame = 0; frame < 40000; ++frame) {
      if (layer->levelCompleted() || layer->resultOpen()) return true;
      frames(1);
    }
    return false;
  }

  // What the bonuses played showed: colour candies firing, stars landing
  // where one had landed already.
  struct BonusSeen {
    int games = 0, colourCandies = 0, starsTwice = 0;
  };

  // The bonus the last move or prop opened, played on both to the level's end.
  void playBonusOnBoth(Board& board, const std::string& game, BonusSeen& seen) {
    ASSERT_TRUE(layer->superStarHint()) << game;
    ASSERT_TRUE(bonusEndsOnScreen()) << game;
    board.keepEvents(true);
    EXPECT_EQ(board.playBonus(), Board::Outcome::Completed) << game;
    ASSERT_EQ(fault(board), "") << game << " after the bonus";
    EXPECT_EQ(board.movesLeft(), 0) << game;
    std::vector<BoardPos> landed;
    for (const BoardEvent& e : board.takeEvents()) {
      seen.colourCandies += e.kind == BoardEvent::Blast && e.mode == COMBO_NONE;
      if (e.kind != BoardEvent::StarLanded) continue;
      seen.starsTwice += std::find(landed.begin(), landed.end(), e.cell) != landed.end();
      landed.push_back(e.cell);
    }
    ++seen.games;
  }

  std::string fault(const Board& board) const {
    if (replay->mismatch) return "the model drew otherwise; then " + difference(board);
    return difference(board);
  }

  std::vector<std::pair<int, int>> draws;
  std::optional<GuardedDraws> replay;
};

// What a prop looks for first: any candy, a candy under ice, or a brick or
// a dessert, which only the hammer strikes.
enum class Aim { Candy, Iced, Layered };

// A cell to aim at, spread over the board: the first piece sought from a
// start that moves with the level and the use, else the first candy.
BoardPos aim(const Board& board, int level, int use, Aim sought) {
  for (Aim want : {sought, Aim::Candy}) {
    for (int k = 0; k < Board::kCells; ++k) {
      const int index = (level * 31 + use * 17 + k) % Board::kCells;
      const Piece& piece = board.at(index / kBoardCols, index % kBoardCols);
      const bool found = want == Aim::Layered ? piece.brickHold || isDessert(piece.type)
                                              : piece.isCandy() && (want == Aim::Candy || piece.iceLocked);
      if (found) return BoardPos(index / kBoardCols, index % kBoardCols);
    }
  }
  return BoardPos(4, 4);
}

constexpr int kPropGamesSteps = 10;
constexpr int kMostBonusGameMoves = 60;

TEST_F(LockstepPropsBonus, PropsBetweenMovesPlayAsOnTheScreen) {
  std::array<int, TOOL_COLOR + 1> spent{}, dropped{};
  int levels = 0, hammersOnIce = 0, hammersOnLayered = 0;
  BonusSeen bonuses;
  for (int level = 1; level <= kLevels; ++level) {
    std::optional<BoardLevel> rules = readBoardLevel(level);
    if (!rules || !rules->missingRule().empty()) continue;
    ++levels;
    const long seed = kSeeds[level % 2];
    std::optional<Board> board = begin(*rules, level, seed);
    const std::string game = "level " + std::to_string(level) + " seed " + std::to_string(seed);
    ASSERT_EQ(fault(*board), "") << game << " at the start";
    for (int step = 0; step < kPropGamesSteps; ++step) {
      const std::string where = game + " step " + std::to_string(step);
      ASSERT_TRUE(settleFully()) << where;
      if (ended()) break;
      if (step % 2 == 0) {
        if (!playHint(*board, where)) break;
      } else {
        const ToolType tool = ToolType((level + step / 2) % 5 + 1);
        // Only the hammer strikes through ice, a brick or a dessert: half
        // its uses look for ice, the other half for those.
        const Aim sought = tool != TOOL_HAMMER ? Aim::Candy : level % 2 == 0 ? Aim::Iced : Aim::Layered;
        const BoardPos cell = aim(*board, level, step, sought);
        const Piece& target = board->at(cell.first, cell.second);
        hammersOnIce += tool == TOOL_HAMMER && target.iceLocked;
        hammersOnLayered += tool == TOOL_HAMMER && (target.brickHold || isDessert(target.type));
        const bool screen = usePropOnScreen(tool, cell);
        ASSERT_TRUE(settleFully()) << where;
        ASSERT_EQ(board->useProp(tool, cell), screen) << where << " prop " << tool;
        ++(screen ? spent : dropped)[size_t(tool)];
      }
      ASSERT_EQ(fault(*board), "") << where;
    }
    // A prop may meet the goals and open the bonus.
    if (board->outcome() == Board::Outcome::Bonus) playBonusOnBoth(*board, game, bonuses);
    if (HasFatalFailure()) return;
  }
  std::printf("lockstep props: %d levels, %d bonuses; spent", levels, bonuses.games);
  for (int tool = TOOL_HAMMER; tool <= TOOL_COLOR; ++tool) std::printf(" %d", spent[size_t(tool)]);
  std::printf("; dropped");
  for (int tool = TOOL_HAMMER; tool <= TOOL_COLOR; ++tool) std::printf(" %d", dropped[size_t(tool)]);
  std::printf("; %d hammers on ice, %d on a brick or a dessert\n", hammersOnIce, hammersOnLayered);
  for (int tool = TOOL_HAMMER; tool <= TOOL_COLOR; ++tool) EXPECT_GE(spent[size_t(tool)], 3) << "prop " << tool;
  EXPECT_GT(hammersOnLayered, 0);
}

TEST_F(LockstepPropsBonus, BonusGamesEndWithTheScreensScore) {
  BonusSeen seen;
  for (int level = 1; level <= kLevels; ++level) {
    std::optional<BoardLevel> rules = readBoardLevel(level);
    if (!rules || !rules->missingRule().empty() || !rules->bonus) continue;
    for (long seed : kSeeds) {
      std::optional<Board> board = begin(*rules, level, seed);
      const std::string game = "level " + std::to_string(level) + " seed " + std::to_string(seed);
      for (int move = 0; move < kMostBonusGameMoves; ++move) {
        ASSERT_TRUE(settleFully()) << game;
        if (ended() || !playHint(*board, game)) break;
        ASSERT_EQ(fault(*board), "") << game << " move " << move;
      }
      if (board->outcome() == Board::Outcome::Bonus) playBonusOnBoth(*board, game, seen);
      if (HasFatalFailure()) return;
    }
  }
  std::printf("lockstep bonus: %d games, %d colour candies fired, %d stars on a candy twice\n", seen.games,
              seen.colourCandies, seen.starsTwice);
  EXPECT_GE(seen.games, 10);
  EXPECT_GT(seen.colourCandies, 0);
  EXPECT_GT(seen.starsTwice, 0);
}

}  // namespace

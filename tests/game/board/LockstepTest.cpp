// The board model and the real play screen play the same seeded games on
// the game's own levels: after every settled move the boards, the score,
// the goal counts and the moves left must be the same. The model is handed
// the very draws the screen's rules made, in their order, so a rule that
// draws differently shows as a difference too.
#include <gtest/gtest.h>

#include <sstream>

#include "board/Board.h"
#include "game/layer/BoardFixture.h"
#include "layer/LevelBoardReader.h"

namespace {

std::vector<std::pair<int, int>>* recording = nullptr;
void recordDraw(int n, int drawn) {
  if (recording) recording->push_back({n, drawn});
}

// The screen's draws, handed out again in order; a draw of another range is a difference.
class ReplayedDraws : public BoardRandom {
 public:
  explicit ReplayedDraws(const std::vector<std::pair<int, int>>& draws) : made(draws) {}
  int below(int n) override {
    if (next >= made.size() || made[next].first != n) {
      mismatch = true;
      return 0;
    }
    return made[next++].second;
  }
  const std::vector<std::pair<int, int>>& made;
  size_t next = 0;
  bool mismatch = false;
};

constexpr int kLevels = 158;
constexpr int kMovesPerGame = 12;
constexpr long kSeeds[] = {11, 29};

class Lockstep : public BoardFixture {
 protected:
  void TearDown() override {
    setRandomDrawTap(nullptr);
    recording = nullptr;
    BoardFixture::TearDown();
  }

  // The first difference between the screen and the model, or "".
  std::string difference(const Board& board) const {
    std::ostringstream out;
    for (int row = 0; row < kBoardRows; ++row) {
      for (int col = 0; col < kBoardCols; ++col) {
        const Candy* c = layer->getCandyByRowCol(row, col);
        const Piece& p = board.at(row, col);
        if (!c != !p.present()) {
          out << "cell " << row << "," << col << ": screen " << (c ? "has a piece" : "is empty");
          return out.str();
        }
        if (!c) continue;
        if (c->getCandyType() != p.type || c->getComboMode() != p.combo || c->getIsIceLocked() != p.iceLocked) {
          out << "cell " << row << "," << col << ": screen type " << c->getCandyType() << " mode " << c->getComboMode()
              << " ice " << c->getIsIceLocked() << ", model type " << p.type << " mode " << p.combo << " ice "
              << p.iceLocked;
          return out.str();
        }
      }
    }
    if (layer->score != board.score())
      out << "score " << layer->score << " vs " << board.score();
    else if (layer->stepCount != board.movesLeft())
      out << "moves " << layer->stepCount << " vs " << board.movesLeft();
    for (int slot = 1; slot <= 4 && out.str().empty(); ++slot)
      if (layer->goalInfos[slot].finishCount != board.goals()[size_t(slot)].done)
        out << "goal slot " << slot << ": " << layer->goalInfos[slot].finishCount << " vs "
            << board.goals()[size_t(slot)].done;
    return out.str();
  }

  bool ended() const {
    return layer->superStarHint || layer->levelCompleted || layer->outOfMoveOpen || layer->resultOpen;
  }
  // Runs the turn loop until the board takes a swap again, or the move opened an ending.
  bool settleFully() {
    layer->scheduleUpdate();
    for (int frame = 0; frame < 6000; ++frame) {
      frames(1);
      if (ended()) return true;
      if (layer->boardAcceptsSwap() && !layer->needFill && !layer->refreshing && !anyWaitingSpecial()) return true;
    }
    return false;
  }
};

TEST_F(Lockstep, TheModelPlaysTheScreensGamesOnEveryLevelItRules) {
  int levels = 0, moves = 0;
  for (int level = 1; level <= kLevels; ++level) {
    std::optional<BoardLevel> rules = readBoardLevel(level);
    if (!rules || !rules->missingRule().empty()) continue;
    ++levels;
    for (long seed : kSeeds) {
      const std::string game = "level " + std::to_string(level) + " seed " + std::to_string(seed);
      std::vector<std::pair<int, int>> draws;
      recording = &draws;
      setRandomDrawTap(recordDraw);
      setFixedRandomSeed(seed);
      DataHandle::getInstance()->setNewComerHelp();
      if (layer) layer->removeFromParent();
      startLevel(level);
      ReplayedDraws replay(draws);
      Board board(*rules, replay);
      ASSERT_EQ(difference(board), "") << game << " at the start";
      for (int move = 0; move < kMovesPerGame; ++move) {
        ASSERT_TRUE(settleFully()) << game;
        if (ended()) break;
        std::optional<Board::Hint> chosen;
        for (const Board::Hint& hint : board.hintMoves(false)) {
          const Piece &a = board.at(hint.from.first, hint.from.second), &b = board.at(hint.to.first, hint.to.second);
          if (!(a.isSpecial() && b.isSpecial()) && a.type != CANDY_COLOR && b.type != CANDY_COLOR) {
            chosen = hint;
            break;
          }
        }
        if (!chosen) break;
        swap(chosen->from.first, chosen->from.second, chosen->to.first, chosen->to.second);
        ASSERT_TRUE(settleFully()) << game;
        ASSERT_EQ(board.playMove(chosen->from, chosen->to), Board::Swap::Made) << game << " move " << move;
        ASSERT_FALSE(replay.mismatch) << game << " move " << move << ": the model drew otherwise";
        ASSERT_EQ(difference(board), "") << game << " after move " << move;
        ++moves;
      }
    }
  }
  std::printf("lockstep: %d levels, %d moves\n", levels, moves);
  EXPECT_GT(levels, 0);
}

}  // namespace

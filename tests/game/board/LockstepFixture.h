#pragma once
// The board model and the real play screen side by side: the screen's
// random draws are recorded as its rules make them and handed to the model
// in the same order, so a rule that draws differently shows as a difference.
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "game/layer/BoardFixture.h"
#include "layer/LevelBoardReader.h"

inline std::vector<std::pair<int, int>>* recording = nullptr;
inline void recordDraw(int n, int drawn) {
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

inline constexpr int kLevels = 158;
inline constexpr int kMovesPerGame = 12;
inline constexpr long kSeeds[] = {11, 29};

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
    if (layer->score() != board.score())
      out << "score " << layer->score() << " vs " << board.score();
    else if (layer->stepCount() != board.movesLeft())
      out << "moves " << layer->stepCount() << " vs " << board.movesLeft();
    for (int slot = 1; slot <= 4 && out.str().empty(); ++slot)
      if (layer->goalInfos[slot].finishCount != board.goals()[size_t(slot)].done)
        out << "goal slot " << slot << ": " << layer->goalInfos[slot].finishCount << " vs "
            << board.goals()[size_t(slot)].done;
    return out.str();
  }

  bool ended() const {
    return layer->superStarHint() || layer->levelCompleted() || layer->outOfMoveOpen() || layer->resultOpen();
  }
  // Runs the turn loop until the board takes a swap again, or the move opened an ending.
  bool settleFully() {
    layer->scheduleUpdate();
    for (int frame = 0; frame < 6000; ++frame) {
      frames(1);
      if (ended()) return true;
      if (layer->boardAcceptsSwap() && !layer->needFill() && !layer->refreshing() && !anyWaitingSpecial()) return true;
    }
    return false;
  }
};

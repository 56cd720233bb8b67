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
      return int(unmatched++ % unsigned(n));  // varied, so that no redraw loop spins for ever
    }
    return made[next++].second;
  }
  const std::vector<std::pair<int, int>>& made;
  size_t next = 0;
  bool mismatch = false;
  unsigned unmatched = 0;
};

inline constexpr int kLevels = 158;
inline constexpr int kMovesPerGame = 12;
inline constexpr long kSeeds[] = {11, 29};

// Two specials, or a colour candy, side by side when the board has them
// (their swaps are the rarest moves), else the first hint.
inline std::optional<Board::Hint> chooseMove(const Board& board) {
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      for (const BoardPos& to : {BoardPos(row, col + 1), BoardPos(row + 1, col)}) {
        Board probe = board;  // a swap draws nothing
        if (probe.swap(BoardPos(row, col), to) == Board::Swap::SpecialPair) return Board::Hint{BoardPos(row, col), to};
      }
    }
  }
  const std::vector<Board::Hint> hints = board.hintMoves(true);
  if (hints.empty()) return std::nullopt;
  return hints.front();
}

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
        if (layer->brickHolds(row, col) != board.brickLayers(row, col) ||
            layer->hasJam(row, col) != board.hasJam(row, col)) {
          out << "cell " << row << "," << col << ": screen brick " << layer->brickHolds(row, col) << " jam "
              << layer->hasJam(row, col) << ", model brick " << board.brickLayers(row, col) << " jam "
              << board.hasJam(row, col);
          return out.str();
        }
        const Element* bar = nullptr;
        for (const auto& piece : layer->zhuziList)
          if (piece->getRow() == row && piece->getCol() == col) bar = piece.get();
        if ((bar ? int(bar->getElementType()) : 0) != board.barAt(row, col) ||
            (bar && bar->getIsIntact() == board.barCracked(row, col))) {
          out << "cell " << row << "," << col << ": screen bar " << (bar ? int(bar->getElementType()) : 0)
              << (bar && !bar->getIsIntact() ? " cracked" : "") << ", model bar " << board.barAt(row, col)
              << (board.barCracked(row, col) ? " cracked" : "");
          return out.str();
        }
        if (!c) continue;
        if (c->getCandyType() != p.type || c->getComboMode() != p.combo || c->getIsIceLocked() != p.iceLocked ||
            c->dessertLayerCount != p.dessertLayers || c->getIsBrickHold() != p.brickHold) {
          out << "cell " << row << "," << col << ": screen type " << c->getCandyType() << " mode " << c->getComboMode()
              << " ice " << c->getIsIceLocked() << " dessert " << c->dessertLayerCount << " brick hold "
              << c->getIsBrickHold() << ", model type " << p.type << " mode " << p.combo << " ice " << p.iceLocked
              << " dessert " << int(p.dessertLayers) << " brick hold " << p.brickHold;
          return out.str();
        }
        if (c->getIsBubbleCandy() != p.bubble) {
          out << "cell " << row << "," << col << ": screen bubble " << c->getIsBubbleCandy() << ", model bubble "
              << p.bubble;
          return out.str();
        }
        if (c->getIgnoreCombo() != p.ignoreCombo || c->getComboPlaying() != p.comboPlaying) {
          out << "cell " << row << "," << col << ": screen waits " << c->getIgnoreCombo() << c->getComboPlaying()
              << ", model " << p.ignoreCombo << p.comboPlaying;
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

  // Starts the level on the screen with its random draws recorded into `draws`.
  void startRecorded(int level, long seed, std::vector<std::pair<int, int>>& draws) {
    recording = &draws;
    setRandomDrawTap(recordDraw);
    setFixedRandomSeed(seed);
    DataHandle::getInstance()->setNewComerHelp();
    if (layer) layer->removeFromParent();
    startLevel(level);
  }

  // The first hint the lockstep plays: no two specials, no colour candy.
  static std::optional<Board::Hint> plainHint(const Board& board) {
    for (const Board::Hint& hint : board.hintMoves(false)) {
      const Piece &a = board.at(hint.from.first, hint.from.second), &b = board.at(hint.to.first, hint.to.second);
      if (!(a.isSpecial() && b.isSpecial()) && a.type != CANDY_COLOR && b.type != CANDY_COLOR) return hint;
    }
    return std::nullopt;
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

#pragma once
// The reads the play screen makes by the dozen in one move, kept ready:
// blank candies for the refill, the two bursts and the floating score of
// every cleared candy, and the three blasts of a bomb. Filled for a whole
// board (a row's worth of bombs) when the level starts and refilled one
// read a frame, but never in a frame that took from them, so the frame of
// a move stays light. Every read is the one its user would
// make itself (see engine::LayoutStock); the owner is the play layer.
#include <array>
#include <cstddef>

#include "engine/io/LayoutStock.h"
#include "node/Candy.h"

class PlayStocks {
 public:
  // `owner` (the play layer) owns the stocks and outlives them.
  explicit PlayStocks(engine::Ref* owner);

  // Makes reads until a board of `count` cells is covered: a read of each
  // per cell, of each blast per bomb.
  void fill(size_t count);
  // One frame's share of the refill back to the count of the last fill.
  void refill();

  // What Candy::createCandy(row, col, type) makes.
  engine::RefPtr<Candy> newCandy(int row, int col, CandyType type);
  // A read of "ui/ccbanim/Score.ccbi" with the score hint's loader.
  engine::RefPtr<engine::Node> newScoreHint();
  // The two bursts of a cleared candy: its sparkles and its puff of light.
  engine::LayoutStock& sparkles() { return sparkles_; }
  engine::LayoutStock& puffs() { return puffs_; }
  // A bomb's blasts, "game/boom1.ccbi" to "game/boom3.ccbi", in that order.
  std::array<engine::LayoutStock, 3>& booms() { return booms_; }

 private:
  std::array<engine::LayoutStock*, 7> all();
  size_t waiting();
  // How many reads `stock` holds when full.
  size_t fullCount(const engine::LayoutStock& stock) const;

  engine::LayoutStock candies_;
  engine::LayoutStock scores_;
  engine::LayoutStock sparkles_;
  engine::LayoutStock puffs_;
  std::array<engine::LayoutStock, 3> booms_;
  size_t count_ = 0;
  size_t sizeAfterRefill_ = 0;  // of all stocks, at the end of the last refill
};

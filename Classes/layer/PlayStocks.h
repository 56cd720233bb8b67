#pragma once
// The reads the play screen makes by the dozen in one move, kept ready:
// blank candies for the refill, the two bursts and the floating score of
// every cleared candy, a bomb's three blasts and its fuse, and the beams of
// the lightning candies. Filled for a whole board (a row's worth of bombs,
// a few beams of each colour) when the level starts and refilled one read
// a frame, but never in a frame that took from them, so the frame of a
// move stays light. Every read is the one its user would make itself (see
// engine::LayoutStock); the owner is the play layer.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/LayoutStock.h"
#include "node/Candy.h"

// The beams of a lightning candy: along its row or column, and the wide
// ones of a line pair.
enum class LightningBeam { Row, Column, WideRow, WideColumn };

class PlayStocks {
 public:
  // `owner` (the play layer) owns the stocks and outlives them.
  explicit PlayStocks(engine::Ref* owner);
  ~PlayStocks();
  PlayStocks(const PlayStocks&) = delete;
  PlayStocks& operator=(const PlayStocks&) = delete;

  // Makes reads until a board of `count` cells is covered: a read of each
  // per cell, of each blast per bomb. Loads the floating scores' fonts too.
  void fill(size_t count);
  // One frame's share of the refill back to the count of the last fill.
  void refill();

  // What Candy::createCandy(row, col, type) makes.
  engine::RefPtr<Candy> newCandy(int row, int col, CandyType type);
  // What Candy::createBlank makes.
  engine::RefPtr<Candy> newBlank();
  // A read of "ui/ccbanim/Score.ccbi" with the score hint's loader.
  engine::RefPtr<engine::Node> newScoreHint();
  // The two bursts of a cleared candy: its sparkles and its puff of light.
  engine::LayoutStock& sparkles() { return sparkles_; }
  engine::LayoutStock& puffs() { return puffs_; }
  // A bomb's blasts, "game/boom1.ccbi" to "game/boom3.ccbi", in that order.
  std::array<engine::LayoutStock, 3>& booms() { return booms_; }
  // "game/s_xiaochu<colour>.ccbi" and its kin; null for a colour outside
  // the six candy colours.
  engine::LayoutStock* beams(CandyType colour, LightningBeam beam);
  static std::string beamFile(int colour, LightningBeam beam);

 private:
  size_t waiting() const;
  void readOne();
  // How many reads `stock` holds when full.
  size_t fullCount(const engine::LayoutStock& stock) const;

  engine::LayoutStock candies_;
  engine::LayoutStock scores_;
  engine::LayoutStock sparkles_;
  engine::LayoutStock puffs_;
  std::array<engine::LayoutStock, 3> booms_;
  engine::LayoutStock fuses_;
  std::vector<engine::LayoutStock> beams_;  // by colour, then beam
  std::vector<engine::LayoutStock*> all_;
  std::vector<size_t> full_;  // by all_'s order, as of the last fill
  std::vector<bool> tried_;   // readOne's, kept to allocate nothing a frame
  size_t count_ = 0;
  size_t sizeAfterRefill_ = 0;  // of all stocks, at the end of the last refill
};

#pragma once
// The reads the play screen makes by the dozen in one move, kept ready:
// blank candies for the refill and bomb fuses in stocks (see
// engine::LayoutStock), refilled one read a frame but never in a frame that
// took from them, so the frame of a move stays light; and the effects of a
// cleared candy (its two bursts and its floating score, a bomb's three
// blasts, the beams of the lightning candies) in batches that stay on the
// screen for the level (see engine::LayoutBatch). All are made for a whole
// board (a row's worth of bombs, a few beams of each colour) when the level
// starts; the owner is the play layer.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/LayoutBatch.h"
#include "engine/io/LayoutStock.h"
#include "node/Candy.h"

class ScoreHint;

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

  // The effects' z-orders: the bursts and blasts on the board, the beams
  // and the floating scores on the layer.
  static constexpr int kEffectZ = 6;
  static constexpr int kScoreHintZ = 8;

  // Makes reads until a board of `count` cells is covered: a read of each
  // per cell, of each blast per bomb. Puts the batches on `board` and
  // `layer`, and loads the floating scores' fonts.
  void fill(size_t count, engine::Node* board, engine::Node* layer);
  // One frame's share of the refill back to the count of the last fill.
  void refill();

  // What Candy::createCandy(row, col, type) makes.
  engine::RefPtr<Candy> newCandy(int row, int col, CandyType type);
  // What Candy::createBlank makes.
  engine::RefPtr<Candy> newBlank();
  // A floating score ("ui/ccbanim/Score.ccbi") started at `position` in
  // the layer's space; null when the file cannot be read.
  ScoreHint* startScoreHint(const engine::Vec2& position);
  engine::LayoutBatch& scoreHints() { return *scores_; }
  // The two bursts of a cleared candy: its sparkles and its puff of light.
  engine::LayoutBatch& sparkles() { return *sparkles_; }
  engine::LayoutBatch& puffs() { return *puffs_; }
  // A bomb's blasts, "game/boom1.ccbi" to "game/boom3.ccbi", in that order.
  const std::array<engine::RefPtr<engine::LayoutBatch>, 3>& booms() { return booms_; }
  // "game/s_xiaochu<colour>.ccbi" and its kin; null for a colour outside
  // the six candy colours.
  engine::LayoutBatch* beams(CandyType colour, LightningBeam beam);
  static std::string beamFile(int colour, LightningBeam beam);

 private:
  size_t waiting() const;
  void readOne();
  void place(engine::LayoutBatch& batch, size_t count, engine::Node* parent, int zOrder);

  engine::LayoutStock candies_;
  engine::LayoutStock fuses_;
  engine::RefPtr<engine::LayoutBatch> scores_;
  engine::RefPtr<engine::LayoutBatch> sparkles_;
  engine::RefPtr<engine::LayoutBatch> puffs_;
  std::array<engine::RefPtr<engine::LayoutBatch>, 3> booms_;
  std::vector<engine::RefPtr<engine::LayoutBatch>> beams_;  // by colour, then beam
  std::vector<engine::LayoutStock*> all_;
  std::vector<size_t> full_;  // by all_'s order, as of the last fill
  std::vector<bool> tried_;   // readOne's, kept to allocate nothing a frame
  size_t sizeAfterRefill_ = 0;  // of all stocks, at the end of the last refill
  bool scoresAreHints_ = false;  // the score file makes ScoreHints, as its loader should
};

#pragma once
// The effects the play screen starts by the dozen in one move, kept ready:
// those of a cleared candy (its two bursts and its floating score, a bomb's
// three blasts, the beams of the lightning candies) in batches that stay on
// the screen for the level (see engine::LayoutBatch). All are made for a
// whole board (a row's worth of bombs, a few beams of each colour) when the
// level starts; the owner is the play layer.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/LayoutBatch.h"
#include "node/BoardTypes.h"

class ScoreHint;

// The beams of a lightning candy: along its row or column, and the wide
// ones of a line pair.
enum class LightningBeam { Row, Column, WideRow, WideColumn };

class PlayStocks {
 public:
  // `owner` (the play layer) owns the stocks and outlives them.
  explicit PlayStocks(engine::Ref* owner);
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
  void place(engine::LayoutBatch& batch, size_t count, engine::Node* parent, int zOrder);

  engine::RefPtr<engine::LayoutBatch> scores_;
  engine::RefPtr<engine::LayoutBatch> sparkles_;
  engine::RefPtr<engine::LayoutBatch> puffs_;
  std::array<engine::RefPtr<engine::LayoutBatch>, 3> booms_;
  std::vector<engine::RefPtr<engine::LayoutBatch>> beams_;  // by colour, then beam
  bool scoresAreHints_ = false;                             // the score file makes ScoreHints, as its loader should
};

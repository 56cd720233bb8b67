#include "layer/PlayStocks.h"

#include <cstdio>

#include "ccbnode/ScoreHint.h"

namespace {

// A bomb clears nine cells or more: a pass over a whole board sets off a
// ninth as many bombs at most.
constexpr size_t kCellsPerBomb = 9;
// A beam crosses nine cells: a board's pass rarely fires more than a
// third of its lines in one colour.
constexpr size_t kCellsPerBeam = 27;
constexpr int kBeamKinds = 4;

engine::LoaderRegistry scoreHintLoaders() {
  engine::LoaderRegistry loaders;
  loaders.registerLoader("ScoreHint", ScoreHintLoader::loader());
  return loaders;
}

}  // namespace

std::string PlayStocks::beamFile(int colour, LightningBeam beam) {
  static const char* const patterns[kBeamKinds] = {"game/s_xiaochu%d_2.ccbi", "game/s_xiaochu%d.ccbi",
                                                   "game/s_xiaochu%d_2_2.ccbi", "game/s_xiaochu%d__2.ccbi"};
  char path[64];
  std::snprintf(path, sizeof path, patterns[int(beam)], colour);
  return path;
}

PlayStocks::PlayStocks(engine::Ref* owner)
    : scores_(engine::LayoutBatch::create("ui/ccbanim/Score.ccbi", owner, scoreHintLoaders())),
      sparkles_(engine::LayoutBatch::create("ui/candy_xiaochu1.ccbi", owner)),
      puffs_(engine::LayoutBatch::create("ui/candy_xiaochu2.ccbi", owner)),
      booms_{engine::LayoutBatch::create("game/boom1.ccbi", owner),
             engine::LayoutBatch::create("game/boom2.ccbi", owner),
             engine::LayoutBatch::create("game/boom3.ccbi", owner)} {
  beams_.reserve(size_t(CANDY_6 - CANDY_1 + 1) * kBeamKinds);
  for (int colour = CANDY_1; colour <= CANDY_6; ++colour)
    for (int beam = 0; beam < kBeamKinds; ++beam)
      beams_.push_back(engine::LayoutBatch::create(beamFile(colour, LightningBeam(beam)), owner));
}

void PlayStocks::place(engine::LayoutBatch& batch, size_t count, engine::Node* parent, int zOrder) {
  if (parent && batch.getParent() != parent) {
    batch.removeFromParent();
    parent->addChild(&batch, zOrder);
  }
  batch.fill(count);
}

void PlayStocks::fill(size_t count, engine::Node* board, engine::Node* layer) {
  ScoreHint::loadFonts();
  const size_t bombs = (count + kCellsPerBomb - 1) / kCellsPerBomb;
  // A candy's blasts come before its bursts, as the removal starts them.
  for (const auto& boom : booms_) place(*boom, bombs, board, kEffectZ);
  place(*sparkles_, count, board, kEffectZ);
  place(*puffs_, count, board, kEffectZ);
  place(*scores_, count, layer, kScoreHintZ);
  scoresAreHints_ = dynamic_cast<const ScoreHint*>(scores_->getFirstRead()) != nullptr;
  for (const auto& beam : beams_) place(*beam, (count + kCellsPerBeam - 1) / kCellsPerBeam, layer, kEffectZ);
}

ScoreHint* PlayStocks::startScoreHint(const engine::Vec2& position) {
  engine::Node* read = scores_->start(position);
  // Every read of one file is of one class: the first told which.
  return scoresAreHints_ ? static_cast<ScoreHint*>(read) : dynamic_cast<ScoreHint*>(read);
}

engine::LayoutBatch* PlayStocks::beams(CandyType colour, LightningBeam beam) {
  if (colour < CANDY_1 || colour > CANDY_6) return nullptr;
  return beams_[size_t(colour - CANDY_1) * kBeamKinds + size_t(beam)].get();
}

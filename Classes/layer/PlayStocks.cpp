#include "layer/PlayStocks.h"

#include "ccbnode/ScoreHint.h"
#include "node/EffectLayout.h"

namespace {

// A frame's reads per stock: about a tenth of a frame at most.
constexpr size_t kReadsPerFrame = 2;

engine::LoaderRegistry scoreHintLoaders() {
  engine::LoaderRegistry loaders;
  loaders.registerLoader("ScoreHint", ScoreHintLoader::loader());
  return loaders;
}

}  // namespace

PlayStocks::PlayStocks(engine::Ref* owner)
    : candies_("game/candy.ccbi", [] { return engine::LayoutStock::Read{Candy::createBlank(), nullptr}; }),
      scores_(engine::LayoutStock::ofReads("ui/ccbanim/Score.ccbi", owner, scoreHintLoaders())),
      sparkles_(effectStock("ui/candy_xiaochu1.ccbi", owner)),
      puffs_(effectStock("ui/candy_xiaochu2.ccbi", owner)) {}

template <class F>
void PlayStocks::forEach(F visit) {
  visit(candies_);
  visit(scores_);
  visit(sparkles_);
  visit(puffs_);
}

void PlayStocks::fill(size_t count) {
  count_ = count;
  forEach([&](engine::LayoutStock& stock) { stock.fill(count); });
  sizeAfterRefill_ = 0;
  forEach([&](engine::LayoutStock& stock) { sizeAfterRefill_ += stock.size(); });
}

void PlayStocks::refill() {
  size_t size = 0;
  forEach([&](engine::LayoutStock& stock) { size += stock.size(); });
  const bool takenFrom = size < sizeAfterRefill_;
  if (!takenFrom) forEach([&](engine::LayoutStock& stock) { stock.fill(count_, kReadsPerFrame); });
  sizeAfterRefill_ = 0;
  forEach([&](engine::LayoutStock& stock) { sizeAfterRefill_ += stock.size(); });
}

engine::RefPtr<Candy> PlayStocks::newCandy(int row, int col, CandyType type) {
  engine::RefPtr<engine::Node> blank = candies_.take().root;
  return Candy::createCandy(engine::RefPtr<Candy>(static_cast<Candy*>(blank.get())), row, col, type);
}

engine::RefPtr<engine::Node> PlayStocks::newScoreHint() { return scores_.take().root; }

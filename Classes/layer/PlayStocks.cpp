#include "layer/PlayStocks.h"

#include <algorithm>
#include <array>

#include "ccbnode/ScoreHint.h"
#include "node/EffectLayout.h"

namespace {

// A bomb clears nine cells or more: a pass over a whole board sets off a
// ninth as many bombs at most.
constexpr size_t kCellsPerBomb = 9;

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
      puffs_(effectStock("ui/candy_xiaochu2.ccbi", owner)),
      booms_{effectStock("game/boom1.ccbi", owner), effectStock("game/boom2.ccbi", owner),
             effectStock("game/boom3.ccbi", owner)} {}

std::array<engine::LayoutStock*, 7> PlayStocks::all() {
  return {&candies_, &scores_, &sparkles_, &puffs_, &booms_[0], &booms_[1], &booms_[2]};
}

size_t PlayStocks::fullCount(const engine::LayoutStock& stock) const {
  const bool blast = &stock == &booms_[0] || &stock == &booms_[1] || &stock == &booms_[2];
  return blast ? (count_ + kCellsPerBomb - 1) / kCellsPerBomb : count_;
}

size_t PlayStocks::waiting() {
  size_t size = 0;
  for (engine::LayoutStock* stock : all()) size += stock->size();
  return size;
}

void PlayStocks::fill(size_t count) {
  count_ = count;
  for (engine::LayoutStock* stock : all()) stock->fill(fullCount(*stock));
  sizeAfterRefill_ = waiting();
}

void PlayStocks::refill() {
  const bool takenFrom = waiting() < sizeAfterRefill_;
  // One read a frame, for the emptiest stock that can grow: a read costs
  // tens of microseconds, and the idle frames of a turn are many.
  if (!takenFrom) {
    std::array<engine::LayoutStock*, 7> order = all();
    auto share = [this](const engine::LayoutStock* stock) {
      return double(stock->size()) / double(std::max<size_t>(1, fullCount(*stock)));
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const engine::LayoutStock* a, const engine::LayoutStock* b) { return share(a) < share(b); });
    for (engine::LayoutStock* stock : order) {
      const size_t before = stock->size();
      stock->fill(fullCount(*stock), 1);
      if (stock->size() > before) break;
    }
  }
  sizeAfterRefill_ = waiting();
}

engine::RefPtr<Candy> PlayStocks::newCandy(int row, int col, CandyType type) {
  engine::RefPtr<engine::Node> blank = candies_.take().root;
  return Candy::createCandy(engine::RefPtr<Candy>(static_cast<Candy*>(blank.get())), row, col, type);
}

engine::RefPtr<engine::Node> PlayStocks::newScoreHint() { return scores_.take().root; }

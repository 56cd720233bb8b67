#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace fontgen {
namespace {

int roundUpTo(int v, int step) { return (v + step - 1) / step * step; }

// Shelf packing at a fixed page width; returns the height used, or -1 when a
// rectangle is wider than the page.
int shelfPack(const std::vector<RectSize>& sizes, const std::vector<size_t>& order, int width, int gap,
              std::vector<PackedRect>& places) {
  int x = gap, y = gap, shelf = 0;
  for (size_t i : order) {
    const RectSize& s = sizes[i];
    if (s.width + 2 * gap > width) return -1;
    if (x + s.width + gap > width) {
      y += shelf + gap;
      x = gap;
      shelf = 0;
    }
    places[i] = {x, y};
    x += s.width + gap;
    shelf = std::max(shelf, s.height);
  }
  return y + shelf + gap;
}

}  // namespace

AtlasLayout packAtlas(const std::vector<RectSize>& sizes, int gap) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });

  AtlasLayout best;
  for (int width = 64; width <= 4096; width *= 2) {
    std::vector<PackedRect> places(sizes.size());
    int used = shelfPack(sizes, order, width, gap, places);
    if (used < 0) continue;
    int height = roundUpTo(used, 4);
    // The squarest page wins (its longer side is shortest); then the smaller.
    const int side = std::max(width, height);
    const int bestSide = std::max(best.width, best.height);
    const bool better =
        best.width == 0 || side < bestSide || (side == bestSide && width * height < best.width * best.height);
    if (better) {
      best = {width, height, std::move(places)};
    }
  }
  return best;
}

}  // namespace fontgen

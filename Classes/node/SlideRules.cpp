#include "node/SlideRules.h"

namespace {

struct SlideEntry {
  SlideDirection direction;
  SlideStep step;
  MapType ownEdge;        // the cell's bar on the edge towards the neighbour
  MapType neighbourEdge;  // the neighbour's bar on the edge towards the cell
};

constexpr SlideEntry kSlides[] = {
    {SLIDE_LEFT, {0, -1}, MAP_ZHUZI_LEFT, MAP_ZHUZI_RIGHT},
    {SLIDE_RIGHT, {0, 1}, MAP_ZHUZI_RIGHT, MAP_ZHUZI_LEFT},
    {SLIDE_UP, {1, 0}, MAP_ZHUZI_TOP, MAP_ZHUZI_BOTTOM},
    {SLIDE_DOWN, {-1, 0}, MAP_ZHUZI_BOTTOM, MAP_ZHUZI_TOP},
};

const SlideEntry* find(int direction) {
  for (const auto& entry : kSlides)
    if (entry.direction == direction) return &entry;
  return nullptr;
}

}  // namespace

SlideStep slideStep(int direction) {
  const auto* entry = find(direction);
  return entry ? entry->step : SlideStep{};
}

bool isSlideBlocked(int direction, int cellBar, int neighbourBar) {
  const auto* entry = find(direction);
  return entry && (cellBar == entry->ownEdge || neighbourBar == entry->neighbourEdge);
}

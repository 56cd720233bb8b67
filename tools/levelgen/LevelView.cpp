/*
 * Turns cooked levels into plain text. One view draws a level's non-empty layers as character
 * grids next to each other, one character per cell, picked by layer name and tile id. The other
 * writes one tab-separated line per level from its catalogue record. Both only read their input
 * and return the finished string.
 */
#include "LevelView.h"

#include <sstream>

#include "GoalNames.h"

namespace levelgen {
namespace {

// The layer name decides how an id is read. What reaches the candy part is drawn with the
// characters that Recipe::pieces accepts, so the two tables must change together.
char symbol(const char* layer, int tile) {
  if (tile == 0) return '.';
  const std::string name(layer);
  if (name == "color") return '#';
  if (name == "bg") return tile == MAP_JAM ? 'j' : char('0' + tile - 1);
  if (name == "obstacle") return char('0' + tile - 5);
  if (name == "element") return char('0' + tile - 8);
  if (name == "slide")
    return "><^v"[tile == MAP_ZHUZI_RIGHT ? 0 : tile == MAP_ZHUZI_LEFT ? 1 : tile == MAP_ZHUZI_TOP ? 2 : 3];
  if (name == "box") return 'u';
  // Candy ids run backwards: 18 gives '1' and 13 gives '6'.
  if (tile >= MAP_CANDY_6 && tile <= MAP_CANDY_1) return char('0' + MAP_CANDY_1 + 1 - tile);
  switch (tile) {
    case MAP_LIGHTNING_H: return 'H';
    case MAP_LIGHTNING_V: return 'V';
    case MAP_BOMB: return 'B';
    case MAP_COLOR: return '*';
    case MAP_BUBBLE: return 'o';
    case MAP_CAKE: return 'K';
    case MAP_DESSERT_1: return 'd';
    case MAP_DESSERT_2: return 'D';
    case MAP_DESSERT_3: return 'T';
    case MAP_BARFIX_1: return 'm';
    case MAP_BARFIX_2: return 'M';
    default: return '?';
  }
}

}  // namespace

std::string showLevel(const CookedLevel& level) {
  std::ostringstream out;
  out << "Level " << level.number << ": " << level.name << "\n";
  std::vector<const NamedLayer*> shown;
  for (const NamedLayer& named : kLayers) {
    const Layer& layer = level.map.*named.layer;
    bool any = false;
    for (const auto& r : layer)
      for (int t : r) any = any || t != 0;
    if (any) shown.push_back(&named);
  }
  // A grid takes nine cells and two spaces, hence headings of 11 characters. The subtraction is
  // unsigned, so a layer name must not be longer than that.
  for (const NamedLayer* named : shown) out << named->name << std::string(11 - std::string(named->name).size(), ' ');
  out << "\n";
  // Row 0 is the bottom of the board, so counting down prints the top row first.
  for (int r = kSide - 1; r >= 0; --r) {
    for (const NamedLayer* named : shown) {
      const Layer& layer = level.map.*named->layer;
      for (int c = 0; c < kSide; ++c) out << symbol(named->name, layer[size_t(r)][size_t(c)]);
      out << "  ";
    }
    out << "\n";
  }
  return out.str();
}

std::string summaryTable(const std::vector<CookedLevel>& levels) {
  std::ostringstream out;
  for (const CookedLevel& level : levels) {
    const LevelInfo& i = level.info;
    out << level.number << "\t" << level.name << "\t" << i.stepCount << " moves\t" << i.typeCount << " colours\t";
    for (int slot = 1; slot <= 4; ++slot)
      if (i.taskType(slot)) out << (slot > 1 ? ", " : "") << goalName(i.taskType(slot)) << " " << i.taskCount(slot);
    if (i.isDrop) out << "\tfalls through holes";
    if (!i.isSuperStarTime) out << "\tharvest";
    if (i.unlockProps) out << "\tunlocks prop " << i.unlockProps << " x" << i.unlockPropsNum;
    if (i.isRate) out << "\trating";
    out << "\n";
  }
  return out.str();
}

}  // namespace levelgen

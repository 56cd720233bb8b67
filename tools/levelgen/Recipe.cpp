/*
 * Builds up a level description through chained setters. Piece setters write tile ids into the
 * grids of one LevelMap through fill() or pieces(), while the others store plain values for cook
 * to read. Only malformed arguments are rejected, by throwing std::invalid_argument; whether
 * pieces fit the board's shape is not tested here.
 */
#include "Recipe.h"

#include <stdexcept>

#include "Shapes.h"

namespace levelgen {
namespace {

// The ids of a stacked piece must follow one another: three floor layers give MAP_BG_1 + 2. A
// count of 0 or 4 throws.
int layered(int first, int layers, const char* what) {
  if (layers < 1 || layers > 3) throw std::invalid_argument(std::string(what) + " takes 1 to 3 layers");
  return first + layers - 1;
}

int pieceTile(char c) {
  // '3' gives 18 + 1 - 3 = 16.
  if (c >= '1' && c <= '6') return MAP_CANDY_1 + 1 - (c - '0');  // the ids run backwards: 18 is colour 1
  switch (c) {
    case 'H': return MAP_LIGHTNING_H;
    case 'V': return MAP_LIGHTNING_V;
    case 'B': return MAP_BOMB;
    case '*': return MAP_COLOR;
    case 'o': return MAP_BUBBLE;
    case 'K': return MAP_CAKE;
    case 'd': return MAP_DESSERT_1;
    case 'D': return MAP_DESSERT_2;
    case 'T': return MAP_DESSERT_3;
    case 'm': return MAP_BARFIX_1;
    case 'M': return MAP_BARFIX_2;
    case '.': return MAP_NONE;
    default: throw std::invalid_argument(std::string("no piece is drawn as '") + c + "'");
  }
}

}  // namespace

Recipe::Recipe(int levelNumber, std::string levelName)
    : number(levelNumber), name(std::move(levelName)), board(full()) {}

// Overwrites whatever the layer held in these cells and leaves its other cells and the other
// layers alone.
Recipe& Recipe::fill(Layer LevelMap::*layer, int tile, const Cells& cells) {
  for (const Cell& c : cells.list()) (map.*layer)[size_t(c.row)][size_t(c.col)] = tile;
  return *this;
}

Recipe& Recipe::shape(const Cells& cells) {
  // Replaces the full board set by the constructor. Pieces already placed stay in the map, even on
  // cells the new shape leaves out.
  board = cells;
  return *this;
}

Recipe& Recipe::floor(int layers, const Cells& cells) {
  return fill(&LevelMap::bg, layered(MAP_BG_1, layers, "floor"), cells);
}
// Jam and floor share the bg layer, so on a common cell the later call replaces the earlier one.
Recipe& Recipe::jam(const Cells& cells) { return fill(&LevelMap::bg, MAP_JAM, cells); }
Recipe& Recipe::ice(int layers, const Cells& cells) {
  return fill(&LevelMap::obstacle, layered(MAP_ICE_1, layers, "ice"), cells);
}
Recipe& Recipe::bricks(int layers, const Cells& cells) {
  return fill(&LevelMap::element, layered(MAP_BRICK_1, layers, "bricks"), cells);
}
Recipe& Recipe::bars(MapType edge, const Cells& cells) {
  // The range test needs the four edge ids to lie together, with MAP_ZHUZI_RIGHT lowest and
  // MAP_ZHUZI_LEFT highest.
  if (edge < MAP_ZHUZI_RIGHT || edge > MAP_ZHUZI_LEFT) throw std::invalid_argument("not a bar edge");
  return fill(&LevelMap::slide, edge, cells);
}
Recipe& Recipe::boxes(const Cells& cells) { return fill(&LevelMap::box, MAP_CAKE_BOX, cells); }
Recipe& Recipe::put(MapType candyTile, const Cells& cells) { return fill(&LevelMap::candy, candyTile, cells); }

Recipe& Recipe::pieces(std::initializer_list<const char*> lines) {
  if (lines.size() != size_t(kSide)) throw std::invalid_argument("pieces need 9 lines");
  // The first line is the top of the board, row 8, and the ninth is row 0.
  int r = kSide - 1;
  for (const char* line : lines) {
    const std::string text(line);
    if (text.size() != size_t(kSide)) throw std::invalid_argument("pieces line '" + text + "' is not 9 wide");
    for (int c = 0; c < kSide; ++c) {
      const int tile = pieceTile(text[size_t(c)]);
      // A '.' writes nothing, so a piece put there by an earlier call stays.
      if (tile != MAP_NONE) map.candy[size_t(r)][size_t(c)] = tile;
    }
    --r;
  }
  return *this;
}

Recipe& Recipe::fixedBoard(std::initializer_list<const char*> lines) {
  // Only sets the flag; the '.' cells stay empty in this map until the colours are chosen from it.
  fillOpening = true;
  return pieces(lines);
}

Recipe& Recipe::moves(int count) {
  moveCount = count;
  return *this;
}

Recipe& Recipe::colours(std::initializer_list<int> types) {
  candyTypes = types;
  return *this;
}

Recipe& Recipe::goal(GoalType type, int count) {
  // Goals add up with each call, in call order, whereas colours and column lists replace what was
  // there.
  goals.push_back({type, count});
  return *this;
}

Recipe& Recipe::stars(int one, int two, int three) {
  starsPerMove = Stars{one, two, three};
  return *this;
}

Recipe& Recipe::entries(std::initializer_list<int> columns) {
  // An empty list still counts as set, which differs from never calling this and getting the
  // default columns.
  entryColumns = std::vector<int>(columns);
  return *this;
}

Recipe& Recipe::bubblesFrom(std::initializer_list<int> columns) {
  bubbleColumns = columns;
  return *this;
}

Recipe& Recipe::cakesFrom(std::initializer_list<int> columns) {
  cakeColumns = columns;
  return *this;
}

Recipe& Recipe::fallThrough() {
  isDrop = true;
  return *this;
}

Recipe& Recipe::unlocks(ToolType tool, int amount) {
  unlockTool = tool;
  unlockAmount = amount;
  return *this;
}

Recipe& Recipe::harvest() {
  superStarTime = false;
  return *this;
}

Recipe& Recipe::askForRating() {
  rate = true;
  return *this;
}

}  // namespace levelgen

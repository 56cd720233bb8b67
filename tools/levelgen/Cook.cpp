/*
 * Builds a level's layers and catalogue record from its recipe. cook uses the recipe's own map,
 * while cookOnMap first swaps in the layers and board of a hand-made one; both then run through
 * cookRecipe. There the board cells are marked, the opening candies filled in, the goals counted
 * on the finished map, and the defaults for entry columns and stars settled. The order matters,
 * since the later steps read what the earlier ones placed.
 */
#include "Cook.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Shapes.h"

namespace levelgen {
namespace {

// Deriving from std::invalid_argument matters to cookAll, which catches that type to add a hint
// about a missing map.
struct Fault : std::invalid_argument {
  Fault(const Recipe& r, const std::string& what)
      : std::invalid_argument("level " + std::to_string(r.number) + " (" + r.name + "): " + what) {}
};

template <typename Visit>
void eachTile(const Layer& layer, Visit visit) {
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      if (layer[size_t(r)][size_t(c)] != 0) visit(r, c, layer[size_t(r)][size_t(c)]);
}

// Sum of (tile - base + 1) over the tiles of a layer in [first, last].
int layersOf(const Layer& layer, int first, int last) {
  int sum = 0;
  eachTile(layer, [&](int, int, int t) {
    // With first as the one-layer tile, tiles of one, two and three layers add 1, 2 and 3, so a
    // cell counts once for each layer.
    if (t >= first && t <= last) sum += t - first + 1;
  });
  return sum;
}

int tilesOf(const Layer& layer, int first, int last) {
  int n = 0;
  eachTile(layer, [&](int, int, int t) { n += t >= first && t <= last; });
  return n;
}

// The type a candy tile fixes for the opening board, 0 when the game draws it.
int fixedType(int tile) {
  // Candy tile ids run backwards: MAP_CANDY_1 is the highest and gives 1, and the id five below it
  // gives 6. tileOfColour is the inverse.
  if (tile >= MAP_CANDY_6 && tile <= MAP_CANDY_1) return MAP_CANDY_1 + 1 - tile;
  if (tile == MAP_BARFIX_1) return CANDY_BARFIX_1;
  if (tile == MAP_BARFIX_2) return CANDY_BARFIX_2;
  return 0;
}

int tileOfColour(int colour) { return MAP_CANDY_1 + 1 - colour; }

bool makesLine(const Layer& candy, int row, int col, int type) {
  // Reads the board as if the candidate already stood at (row, col). Cells off the board or
  // without a fixed type give -1, which matches no colour.
  auto at = [&](int r, int c) {
    if (r < 0 || r >= kSide || c < 0 || c >= kSide) return -1;
    if (r == row && c == col) return type;
    const int t = fixedType(candy[size_t(r)][size_t(c)]);
    return t == 0 ? -1 : t;
  };
  // The three starts slide a window of three over the cell, so it is tried as the last, middle and
  // first of a line, along the row and along the column.
  for (int start = -2; start <= 0; ++start) {
    if (at(row, col + start) == type && at(row, col + start + 1) == type && at(row, col + start + 2) == type)
      return true;
    if (at(row + start, col) == type && at(row + start + 1, col) == type && at(row + start + 2, col) == type)
      return true;
  }
  return false;
}

// Gives every open board cell a colour that closes no line, starting each
// cell's search at a different colour so the board does not stripe.
void fillOpening(const Recipe& recipe, LevelMap& map) {
  const std::vector<int>& types = recipe.candyTypes;
  // The level number is the seed and unsigned arithmetic wraps the same way everywhere, so each
  // run gives the same board. checkAll depends on that when it compares files. Renumbering a level
  // changes its opening.
  unsigned state = unsigned(recipe.number) * 2654435761u;
  for (const Cell& c : recipe.board.list()) {
    int& tile = map.candy[size_t(c.row)][size_t(c.col)];
    // Placed pieces stay as they are, and a cell with an element gets no candy.
    if (tile != 0 || map.element[size_t(c.row)][size_t(c.col)] != 0) continue;
    state = state * 1103515245u + 12345u;
    const size_t start = (state >> 16) % types.size();
    // Tries each entry once, wrapping at the end: with ten entries and start 8 the order is 8, 9,
    // 0, 1 up to 7. Colours listed twice are simply tried twice.
    for (size_t k = 0; k < types.size() && tile == 0; ++k) {
      const int type = types[(start + k) % types.size()];
      if (!makesLine(map.candy, c.row, c.col, type)) tile = tileOfColour(type);
    }
    if (tile == 0)
      throw Fault(recipe, "no colour fits cell (" + std::to_string(c.row) + ", " + std::to_string(c.col) + ")");
  }
}

int derivedCount(const Recipe& recipe, const LevelMap& map, GoalType type) {
  switch (type) {
    case GOAL_MAP_BG: return layersOf(map.bg, MAP_BG_1, MAP_BG_3);
    case GOAL_ICE: return layersOf(map.obstacle, MAP_ICE_1, MAP_ICE_3);
    case GOAL_BRICK: return layersOf(map.element, MAP_BRICK_1, MAP_BRICK_3);
    case GOAL_DESSERT: return layersOf(map.candy, MAP_DESSERT_1, MAP_DESSERT_3);
    case GOAL_ZHUZI: return tilesOf(map.slide, MAP_ZHUZI_RIGHT, MAP_ZHUZI_LEFT);
    // Jam is counted by the cells it has yet to reach, so 81 board cells with one jam tile give
    // 80.
    case GOAL_JAM: return recipe.board.count() - tilesOf(map.bg, MAP_JAM, MAP_JAM);
    case GOAL_CAKE:
      // Only when no cakes drop in during play does the map hold them all. Otherwise the case
      // falls out to the throw below, and bubbles work the same way.
      if (recipe.cakeColumns.empty()) return tilesOf(map.candy, MAP_CAKE, MAP_CAKE);
      break;
    case GOAL_BUBBLE:
      if (recipe.bubbleColumns.empty()) return tilesOf(map.candy, MAP_BUBBLE, MAP_BUBBLE);
      break;
    default: break;
  }
  throw Fault(recipe, "goal " + std::to_string(type) + " needs an explicit count");
}

std::string joined(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
  return text;
}

// First guesses per move, from a greedy trial player on these levels: its
// typical win, bonus included, scores about 3000 a move with five colours and
// 2000 with six, which earns two stars here; harvests play every move and get
// no bonus. Measured recipes carry their own; these serve a new level until
// drupelle-bot has played it.
Stars defaultStars(const Recipe& recipe, int colourCount) {
  const bool six = colourCount >= 6;
  if (!recipe.superStarTime) return six ? Stars{700, 1100, 1600} : Stars{1200, 2000, 2800};
  return six ? Stars{700, 1400, 2300} : Stars{1000, 2000, 3200};
}

void checkOnBoard(const Recipe& recipe, const LevelMap& map) {
  for (const NamedLayer& named : kLayers) {
    // The member pointer picks the layer, so the one loop covers all seven.
    eachTile(map.*named.layer, [&](int r, int c, int) {
      if (!recipe.board.has(r, c))
        throw Fault(recipe, std::string("layer \"") + named.name + "\" has a tile off the board at (" +
                                std::to_string(r) + ", " + std::to_string(c) + ")");
    });
  }
}

CookedLevel cookRecipe(const Recipe& recipe, bool handMade) {
  CookedLevel level;
  level.number = recipe.number;
  level.name = recipe.name;
  LevelMap& map = level.map;
  map = recipe.map;
  for (const Cell& c : recipe.board.list()) map.color[size_t(c.row)][size_t(c.col)] = MAP_CELL;
  // A hand-made board goes through unchecked here, so that the lint can report its faults instead
  // of cooking stopping at the first.
  if (!handMade) checkOnBoard(recipe, map);
  if (recipe.candyTypes.empty()) throw Fault(recipe, "no candy colours");
  if (recipe.fillOpening) fillOpening(recipe, map);

  if (recipe.goals.empty() || recipe.goals.size() > 4) throw Fault(recipe, "a level has 1 to 4 goals");
  LevelInfo& info = level.info;
  // Pairs each goal with its numbered fields in the record. The size check above keeps the index
  // within these four rows.
  int* const slots[4][2] = {{&info.taskType1, &info.taskCount1},
                            {&info.taskType2, &info.taskCount2},
                            {&info.taskType3, &info.taskCount3},
                            {&info.taskType4, &info.taskCount4}};
  for (size_t i = 0; i < recipe.goals.size(); ++i) {
    const Goal& goal = recipe.goals[i];
    const int count = goal.count == kAll ? derivedCount(recipe, map, goal.type) : goal.count;
    // A hand-made map may leave a goal at zero here, but a goal kind that needs an explicit count
    // still throws in derivedCount.
    if (count <= 0 && !handMade) throw Fault(recipe, "goal " + std::to_string(goal.type) + " has nothing to count");
    *slots[i][0] = goal.type;
    *slots[i][1] = count;
  }

  std::vector<int> entries;
  if (recipe.entryColumns) {
    entries = *recipe.entryColumns;
  } else {
    // Entry columns are written counting from 1, so a full board gives 1 to 9. A column without
    // board cells gets no entry.
    for (int c = 0; c < kSide; ++c)
      if (!(recipe.board & col(c)).empty()) entries.push_back(c + 1);
  }

  // The set drops repeats: a merge level's ten entries count as 5 colours here, while info.candys
  // below keeps all ten and with them the weights of the draw.
  const int colourCount = int(std::set<int>(recipe.candyTypes.begin(), recipe.candyTypes.end()).size());
  const Stars stars = recipe.starsPerMove.value_or(defaultStars(recipe, colourCount));
  info.levelType = recipe.superStarTime ? 1 : 2;
  info.typeCount = colourCount;
  info.stepCount = recipe.moveCount;
  info.isDrop = recipe.isDrop ? 1 : 0;
  info.star_1 = stars.one;
  info.star_2 = stars.two;
  info.star_3 = stars.three;
  info.candys = joined(recipe.candyTypes);
  info.dropCols = joined(entries);
  info.bubbleDropCols = joined(recipe.bubbleColumns);
  info.cakeDropCols = joined(recipe.cakeColumns);
  info.unlockProps = recipe.unlockTool;
  info.unlockPropsNum = recipe.unlockAmount;
  info.isSuperStarTime = recipe.superStarTime ? 1 : 0;
  info.isRate = recipe.rate ? 1 : 0;
  return level;
}

}  // namespace

CookedLevel cook(const Recipe& recipe) { return cookRecipe(recipe, false); }

CookedLevel cookOnMap(const Recipe& recipe, const LevelMap& handMade) {
  Recipe onMap = recipe;
  onMap.map = handMade;
  // The board is rebuilt from the file's color layer, so the recipe's own shape has no say in
  // entry columns or jam counts.
  onMap.board = Cells();
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      if (handMade.color[size_t(r)][size_t(c)] != 0) onMap.board.add(r, c);
  // Empty cells stay empty in the designer's map, and the game draws their candies.
  onMap.fillOpening = false;
  return cookRecipe(onMap, true);
}

}  // namespace levelgen

/*
 * Checks one level map against its catalogue record and returns a text line for each fault found.
 * The constructor copies the layers into board grids and parses the column and colour lists. run()
 * tests the map's format first and stops there if it fails, since the later checks rely on layer
 * names, sizes and ids. Tiles, pieces, fixed lines, entry columns, goals and the opening fill then
 * follow, all adding to one shared fault list.
 */
#include "Lint.h"

#include <cstdlib>
#include <map>
#include <set>

#include "GoalNames.h"
#include "MapFile.h"
#include "node/MapTileConversion.h"

namespace levelgen {
namespace {

constexpr int kTileSize = 84;
constexpr int kTileCount = 36;  // the ids of MapType, 1 - 36

// The keys must match the names in kLayers: tilesBelongToTheirLayers looks them up with at(),
// which throws for an unknown key.
const std::map<std::string, std::set<int>>& layerIds() {
  static const std::map<std::string, std::set<int>> ids = {
      {"color", {MAP_CELL}},
      {"bg", {MAP_BG_1, MAP_BG_2, MAP_BG_3, MAP_JAM}},
      {"element", {MAP_BRICK_1, MAP_BRICK_2, MAP_BRICK_3}},
      {"obstacle", {MAP_ICE_1, MAP_ICE_2, MAP_ICE_3}},
      {"slide", {MAP_ZHUZI_RIGHT, MAP_ZHUZI_BOTTOM, MAP_ZHUZI_TOP, MAP_ZHUZI_LEFT}},
      {"box", {MAP_CAKE_BOX}},
      {"candy",
       {MAP_CAKE, MAP_CANDY_6, MAP_CANDY_5, MAP_CANDY_4, MAP_CANDY_3, MAP_CANDY_2, MAP_CANDY_1, MAP_DESSERT_1,
        MAP_DESSERT_2, MAP_DESSERT_3, MAP_BUBBLE, MAP_LIGHTNING_H, MAP_LIGHTNING_V, MAP_BOMB, MAP_COLOR, MAP_BARFIX_1,
        MAP_BARFIX_2}},
  };
  return ids;
}

// Both ways of naming a cell: the game's (row from the bottom) and the tile
// Tiled shows under the pointer.
std::string cellName(int row, int col) {
  // The board counts rows upward and Tiled counts them downward, so row 8 is y 0 and row 0 is y 8.
  return "cell (" + std::to_string(row) + ", " + std::to_string(col) + ") at Tiled x " + std::to_string(col) + ", y " +
         std::to_string(kSide - 1 - row);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A catalogue comma list as the game reads it: an empty piece is 0.
std::vector<int> numbers(const std::string& list) {
  // "1,,3" gives 1, 0, 3 and "3," gives 3, 0, but an empty string gives no numbers at all. atoi
  // also turns text that is not a number into 0.
  std::vector<int> found;
  if (list.empty()) return found;
  size_t from = 0;
  for (size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1)
    found.push_back(std::atoi(list.substr(from, comma - from).c_str()));
  found.push_back(std::atoi(list.substr(from).c_str()));
  return found;
}

bool contains(const std::vector<int>& list, int value) {
  for (int v : list)
    if (v == value) return true;
  return false;
}

// Holds references to the file name, map and record, so those must outlive it. One object serves
// one run, because faults_ is never cleared.
class Linter {
 public:
  Linter(const std::string& file, const engine::TileMap& map, const LevelInfo& info)
      : file_(file), tiles_(map), info_(info), m_(layersOf(map)) {
    entries_ = numbers(info.dropCols);
    bubbleColumns_ = numbers(info.bubbleDropCols);
    cakeColumns_ = numbers(info.cakeDropCols);
    colours_ = numbers(info.candys);
  }

  std::vector<std::string> run() {
    // Stopping here keeps one wrong layer or size from setting off a string of follow-up faults
    // about cells.
    if (!readsAsTheGameDoes()) return faults_;
    tilesBelongToTheirLayers();
    piecesLieWhereTheyPlay();
    fixedCandiesMakeNoLine();
    entryColumns();
    for (int slot = 1; slot <= 4; ++slot) goal(slot);
    openingFillHasAColour();
    return faults_;
  }

 private:
  void fault(const std::string& where, const std::string& what) {
    faults_.push_back(file_ + ": " + where + ": " + what);
  }

  int at(const Layer& layer, int row, int col) const { return layer[size_t(row)][size_t(col)]; }
  // The bounds are tested before at(), which has no check of its own, so callers may ask about
  // neighbours past the rim. A tile in the color layer is what makes a cell part of the board.
  bool onBoard(int row, int col) const {
    return row >= 0 && row < kSide && col >= 0 && col < kSide && at(m_.color, row, col) != 0;
  }
  int topRow(int col) const {
    for (int row = kSide - 1; row >= 0; --row)
      if (onBoard(row, col)) return row;
    return -1;
  }
  // The search starts at the row itself and passes over bricks and holes on its way down to row 0.
  bool boxAtOrBelow(int row, int col) const {
    for (int r = row; r >= 0; --r)
      if (at(m_.box, r, col) == MAP_CAKE_BOX) return true;
    return false;
  }
  template <typename Visit>
  void eachCell(Visit visit) const {
    for (int r = 0; r < kSide; ++r)
      for (int c = 0; c < kSide; ++c) visit(r, c);
  }
  // Sum of (tile - first + 1) over the tiles in [first, last]: layers of a stacked piece.
  int layers(const Layer& layer, int first, int last) const {
    int sum = 0;
    eachCell([&](int r, int c) {
      const int t = at(layer, r, c);
      if (t >= first && t <= last) sum += t - first + 1;
    });
    return sum;
  }
  // With first equal to last each match adds 1, so the sum is a plain count.
  int tilesOf(const Layer& layer, int id) const { return layers(layer, id, id); }

  // Size, tile set and layer names. Without them the cells mean nothing.
  bool readsAsTheGameDoes() {
    const size_t before = faults_.size();
    const engine::Size size = tiles_.getMapSize(), tile = tiles_.getTileSize();
    if (size != engine::Size(kSide, kSide))
      fault("map", "is " + std::to_string(int(size.width)) + " x " + std::to_string(int(size.height)) +
                       " tiles; a board is 9 x 9");
    if (tile != engine::Size(kTileSize, kTileSize))
      fault("map", "tiles are " + std::to_string(int(tile.width)) + " x " + std::to_string(int(tile.height)) +
                       "; the board's are 84 x 84");
    const auto& sets = tiles_.getTileSets();
    if (sets.size() != 1) {
      fault("map", "has " + std::to_string(sets.size()) + " tile sets; the game reads tile ids of one, from 1");
    } else {
      if (sets[0].firstGid != 1)
        fault("tile set " + quoted(sets[0].name),
              "starts at id " + std::to_string(sets[0].firstGid) + "; the game reads ids from 1");
      if (sets[0].tileCount != kTileCount)
        fault("tile set " + quoted(sets[0].name), "has " + std::to_string(sets[0].tileCount) + " tiles, not 36");
    }
    // Only known names enter this set. A layer of the wrong size still counts as seen, so it isn't
    // reported as missing too.
    std::set<std::string> seen;
    for (const engine::TileLayer& layer : tiles_.getLayers()) {
      const std::string& name = layer.getLayerName();
      if (!layerIds().count(name))
        fault("layer " + quoted(name), "is not one the game reads (color, bg, element, obstacle, slide, box, candy)");
      else if (!seen.insert(name).second)
        fault("layer " + quoted(name), "comes twice; the game reads only the first");
      else if (layer.getWidth() != kSide || layer.getHeight() != kSide)
        fault("layer " + quoted(name), "is " + std::to_string(layer.getWidth()) + " x " +
                                           std::to_string(layer.getHeight()) + " tiles; a board is 9 x 9");
    }
    for (const NamedLayer& named : kLayers)
      if (!seen.count(named.name)) fault("layer " + quoted(named.name), "is missing");
    return faults_.size() == before;
  }

  void tilesBelongToTheirLayers() {
    for (const NamedLayer& named : kLayers) {
      const std::set<int>& ids = layerIds().at(named.name);
      eachCell([&](int r, int c) {
        // A tile gets one fault at most: a foreign id is reported before its place is looked at.
        // The color layer skips the second test because it defines the board.
        const int t = at(m_.*named.layer, r, c);
        if (t == 0) return;
        if (!ids.count(t))
          fault(cellName(r, c),
                "layer " + quoted(named.name) + " holds tile " + std::to_string(t) + ", which does not belong in it");
        else if (named.layer != &LevelMap::color && !onBoard(r, c))
          fault(cellName(r, c), "layer " + quoted(named.name) + " has tile " + std::to_string(t) + " off the board");
      });
    }
  }

  void piecesLieWhereTheyPlay() {
    eachCell([&](int r, int c) {
      if (!onBoard(r, c)) return;
      if (at(m_.element, r, c) != 0) {
        if (at(m_.candy, r, c) != 0) fault(cellName(r, c), "a brick hides the candy tile under it");
        if (at(m_.obstacle, r, c) != 0) fault(cellName(r, c), "ice lies on a brick");
      }
      // A bar parts its cell from the neighbour across its edge; on the rim
      // no pair of cleared cells could ever break it.
      const int bar = at(m_.slide, r, c);
      // Rows count upward, so a top bar looks at row r + 1; from row 8 that is row 9, which
      // onBoard rejects. Without a bar both steps are 0 and nothing is tested.
      const int dr = bar == MAP_ZHUZI_TOP ? 1 : bar == MAP_ZHUZI_BOTTOM ? -1 : 0;
      const int dc = bar == MAP_ZHUZI_RIGHT ? 1 : bar == MAP_ZHUZI_LEFT ? -1 : 0;
      if ((dr || dc) && !onBoard(r + dr, c + dc)) fault(cellName(r, c), "the bar faces no board cell");
      if (at(m_.candy, r, c) == MAP_CAKE && !boxAtOrBelow(r, c))
        fault(cellName(r, c), "the cake has no box below it in its column");
    });
  }

  // The opening fill dodges lines through the cells it draws, not through fixed ones.
  void fixedCandiesMakeNoLine() {
    // Lines are sought only rightward and upward, so the upper bounds are enough. A run of four is
    // reported twice, from its first and its second cell.
    auto fixed = [&](int r, int c) {
      return r < kSide && c < kSide ? int(convertType(MapType(at(m_.candy, r, c)))) : 0;
    };
    eachCell([&](int r, int c) {
      const int t = fixed(r, c);
      if (t == 0) return;
      if (fixed(r, c + 1) == t && fixed(r, c + 2) == t)
        fault(cellName(r, c), "three fixed candies of type " + std::to_string(t) + " make a line rightward");
      if (fixed(r + 1, c) == t && fixed(r + 2, c) == t)
        fault(cellName(r, c), "three fixed candies of type " + std::to_string(t) + " make a line upward");
    });
  }

  void entryColumns() {
    if (entries_.empty()) fault(quoted("dropCols"), "is empty, so no new candy ever enters");
    for (int column : entries_) {
      // The record counts columns from 1, the grids from 0. A number outside 1 to 9 gets -1 here
      // and is reported like a column with no board cell.
      const int top = column >= 1 && column <= kSide ? topRow(column - 1) : -1;
      if (top < 0) {
        fault(quoted("dropCols") + " column " + std::to_string(column), "has no board cell");
      } else if (at(m_.obstacle, top, column - 1) != 0 || at(m_.element, top, column - 1) != 0) {
        fault(quoted("dropCols") + " column " + std::to_string(column),
              "its entry " + cellName(top, column - 1) + " is frozen or bricked, so nothing enters");
      }
    }
    // Bubbles and cakes only come with new candies.
    for (const auto& [key, list] :
         {std::make_pair("bubbleDropCols", &bubbleColumns_), std::make_pair("cakeDropCols", &cakeColumns_)})
      for (int column : *list)
        if (!contains(entries_, column))
          fault(quoted(key) + " column " + std::to_string(column), "is not an entry column (\"dropCols\")");
    // Numbers outside 1 to 9 would index past the grid; the checks above have already reported
    // them. Starting at the top row, a box anywhere in the column will do.
    for (int column : cakeColumns_)
      if (column >= 1 && column <= kSide && !boxAtOrBelow(kSide - 1, column - 1))
        fault(quoted("cakeDropCols") + " column " + std::to_string(column), "has no cake box for its cakes");
  }

  // Holds a goal against what the board can supply. Floor, ice, bricks, desserts, bars and jam are
  // capped by the map, cakes and bubbles only when no column brings more. A colour goal only needs
  // its colour in the candy list.
  void goal(int slot) {
    const int type = info_.taskType(slot), count = info_.taskCount(slot);
    if (type == GOAL_NONE) return;
    const std::string where =
        "goal " + std::to_string(slot) + " (" + goalName(type) + " " + std::to_string(count) + ")";
    for (int earlier = 1; earlier < slot; ++earlier)
      if (info_.taskType(earlier) == type) fault(where, "repeats goal " + std::to_string(earlier));
    if (count <= 0) fault(where, "counts nothing");
    // At most `have` of the goal's pieces can be counted; `what` names them.
    auto atMost = [&](int have, const std::string& what) {
      if (count > have) fault(where, "the map holds " + (have ? "only " + std::to_string(have) : "no") + " " + what);
    };
    switch (type) {
      case GOAL_MAP_BG: atMost(layers(m_.bg, MAP_BG_1, MAP_BG_3), "floor layers"); break;
      case GOAL_ICE: atMost(layers(m_.obstacle, MAP_ICE_1, MAP_ICE_3), "ice layers"); break;
      case GOAL_BRICK: atMost(layers(m_.element, MAP_BRICK_1, MAP_BRICK_3), "brick layers"); break;
      case GOAL_DESSERT: atMost(layers(m_.candy, MAP_DESSERT_1, MAP_DESSERT_3), "dessert layers"); break;
      case GOAL_ZHUZI: atMost(barCount(), "bars"); break;
      case GOAL_JAM: {
        const int jam = tilesOf(m_.bg, MAP_JAM);
        if (jam == 0) fault(where, "the map has no jam to spread from");
        // Jam already on the map doesn't count toward the goal: 60 board cells with 4 jammed allow
        // at most 56.
        atMost(boardCells() - jam, "board cells without jam");
        break;
      }
      case GOAL_CAKE:
        if (tilesOf(m_.box, MAP_CAKE_BOX) == 0) fault(where, "the map has no cake box to collect cakes in");
        if (cakeColumns_.empty()) atMost(tilesOf(m_.candy, MAP_CAKE), "cakes and no cake columns bring more");
        break;
      case GOAL_BUBBLE:
        if (bubbleColumns_.empty()) atMost(tilesOf(m_.candy, MAP_BUBBLE), "bubbles and no bubble columns bring more");
        break;
      default:
        if (type >= GOAL_CANDY_1 && type <= GOAL_CANDY_6) {
          // The goal type is looked up in the colour list as it is, so the candy goals must have
          // the same numbers as their colours.
          if (!contains(colours_, type)) fault(where, "colour " + std::to_string(type) + " is not in the candy list");
        } else if (type != GOAL_BARFIX && (type < GOAL_LIGHTNING || type > GOAL_COMBO_LIGHTNING_BOMB)) {
          fault(where, "is no goal the game knows");
        }
    }
  }

  int barCount() const {
    int n = 0;
    eachCell([&](int r, int c) { n += at(m_.slide, r, c) != 0; });
    return n;
  }
  int boardCells() const {
    int n = 0;
    eachCell([&](int r, int c) { n += onBoard(r, c); });
    return n;
  }

  // The board builder draws every cell from the level's types, leaving out a
  // type that would close a line of three with its neighbours (fixed ones to
  // the right and above, made ones to the left and below). A cell whose drawn
  // colour shows needs one type left over.
  void openingFillHasAColour() {
    // A set, so a colour listed twice counts once: "1,1,2" offers two types.
    std::set<int> types;
    for (int type : colours_) {
      if (isPlainColor(type))
        types.insert(type);
      else
        fault(quoted("candys") + " " + info_.candys, std::to_string(type) + " is not a plain colour (1 - 6)");
    }
    for (int slot = 1; slot <= 4; ++slot)
      if (info_.taskType(slot) == GOAL_BARFIX) types.insert(CANDY_BARFIX_1);
    // The order settles overlaps: a brick hides whatever its cell holds, and a cell off the board
    // has no type. kDrawn marks a type not known yet, so it must not equal a real one.
    auto made = [&](int r, int c) {
      if (at(m_.element, r, c) != 0) return int(CANDY_BRICK_HOLD);
      if (!onBoard(r, c)) return int(CANDY_NONE);
      return drawnShows(r, c) ? kDrawn : int(convertMapType(MapType(at(m_.candy, r, c)), CANDY_NONE).type);
    };
    auto fixed = [&](int r, int c) { return int(convertType(MapType(at(m_.candy, r, c)))); };
    bool told = false;  // one cell says it: the fix is the list
    eachCell([&](int r, int c) {
      if (told || !onBoard(r, c) || at(m_.element, r, c) != 0 || !drawnShows(r, c)) return;
      LeftOut out;
      // Row and column go into the same LeftOut, since the one type drawn here has to avoid lines
      // both ways.
      out.along(
          c, [&](int k) { return fixed(r, k); }, [&](int k) { return made(r, k); });
      out.along(
          r, [&](int k) { return fixed(k, c); }, [&](int k) { return made(k, c); });
      // Each drawn pair takes away one type that can't be named, so pairs are subtracted as a
      // number. With types 1 to 4, types 1 and 2 left out and one pair, left is -1 + 2 = 1 and the
      // cell passes; with two pairs it is 0 and the cell is reported. Values in out.types that the
      // level doesn't draw take nothing away.
      int left = -out.drawnPairs;
      for (int type : types) left += !out.types.count(type);
      // The assignment is intended: once told is set, the remaining cells return at once.
      if ((told = left < 1))
        fault(cellName(r, c), "the opening fill may have to leave out " +
                                  std::to_string(out.types.size() + size_t(out.drawnPairs)) +
                                  " types here, and the candy list " + quoted(info_.candys) + " has only " +
                                  std::to_string(types.size()));
    });
  }

  // A made cell whose type the builder draws: any of the level's types.
  static constexpr int kDrawn = -1;

  // What the builder may leave out at one cell, in the worst case.
  struct LeftOut {
    std::set<int> types;
    int drawnPairs = 0;  // two drawn cells behind, which may take away one more type each

    // Position p of a row or column; fixed(k) and made(k) give its k-th cell.
    template <typename Fixed, typename Made>
    void along(int p, Fixed fixed, Made made) {
      // The type of the fixed cell ahead is ruled out if a line through p could form with it. With
      // a fixed 2 at p + 1 and a drawn cell at p - 1, that drawn cell may also be a 2, so 2 is
      // left out at p.
      const int next = p + 1 < kSide ? fixed(p + 1) : 0;
      if (next != 0 &&
          ((p + 2 < kSide && fixed(p + 2) == next) || (p > 0 && (made(p - 1) == kDrawn || made(p - 1) == next))))
        types.insert(next);
      if (p < 2) return;
      // Two drawn cells may match in a type not known here, so only their number is kept. One
      // drawn cell beside a known 3 may be a 3 too, so 3 goes; two known 4s rule out 4; a known 4
      // and 5 rule out nothing.
      const int a = made(p - 1), b = made(p - 2);
      if (a == kDrawn && b == kDrawn)
        ++drawnPairs;
      else if (a == kDrawn || b == kDrawn || a == b)
        types.insert(a == kDrawn ? b : a);
    }
  };

  // Cells whose piece takes the colour the builder draws.
  bool drawnShows(int r, int c) const {
    // Cells with any other candy tile keep the type of that tile, so the fill has no choice to
    // make there.
    const int t = at(m_.candy, r, c);
    return t == 0 || t == MAP_BUBBLE || t == MAP_LIGHTNING_H || t == MAP_LIGHTNING_V || t == MAP_BOMB;
  }

  const std::string& file_;
  const engine::TileMap& tiles_;
  const LevelInfo& info_;
  LevelMap m_;
  std::vector<int> entries_, bubbleColumns_, cakeColumns_, colours_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> lintLevel(const std::string& file, const engine::TileMap& map, const LevelInfo& info) {
  return Linter(file, map, info).run();
}

}  // namespace levelgen

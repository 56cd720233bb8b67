// The committed level maps: each loads as the board builder expects it, its
// pieces make sense where they lie, every board cell can be refilled, and the
// level's goals have enough on the board to count.
#include <algorithm>

#include "game/content/LevelContent.h"
#include "node/MapTileConversion.h"

using LevelMaps = ContentFixture;

namespace {

std::string at(int row, int col) { return "(" + std::to_string(row) + ", " + std::to_string(col) + ")"; }

bool barBetween(const LevelBoard& b, int lowerRow, int col) {
  return b.slide[size_t(lowerRow)][size_t(col)] == MAP_ZHUZI_TOP ||
         b.slide[size_t(lowerRow + 1)][size_t(col)] == MAP_ZHUZI_BOTTOM;
}

// Whether gravity refills a board cell emptied while every other obstacle
// still stands: from the entry at the top of its column, from the cell above
// (through holes only when candies fall through them, never across a bar) or
// from a diagonal neighbour above. Frozen candies and bricks neither fall nor
// let anything pass, so they feed nothing; a cell under three of them in a
// row would stay empty until one breaks.
std::array<std::array<bool, 9>, 9> refillable(const LevelBoard& b, const LevelInfo& info) {
  const std::set<int> entries = columnList(info.dropCols);
  const bool fallsThrough = info.isDrop == 1;
  std::array<std::array<bool, 9>, 9> fed{};
  auto solid = [&](int r, int c) {
    return b.obstacle[size_t(r)][size_t(c)] != 0 || b.element[size_t(r)][size_t(c)] != 0;
  };
  auto feeds = [&](int r, int c) { return r >= 0 && fed[size_t(r)][size_t(c)] && !solid(r, c); };
  // The first board cell above `row` in `col`, or -1 when a hole or the top stops the way.
  auto firstAbove = [&](int row, int col, bool barsStop) {
    for (int r = row + 1; r < 9; ++r) {
      if (barsStop && barBetween(b, r - 1, col)) return -1;
      if (b.onBoard(r, col)) return r;
      if (!fallsThrough) return -1;
    }
    return -1;
  };
  for (int row = 8; row >= 0; --row) {
    for (int col = 0; col < 9; ++col) {
      if (!b.onBoard(row, col)) continue;
      bool& f = fed[size_t(row)][size_t(col)];
      if (row == b.topRow(col) && entries.count(col + 1)) f = true;
      if (feeds(firstAbove(row, col, true), col)) f = true;
      for (int side : {col - 1, col + 1}) {
        if (side < 0 || side > 8 || row == 8) continue;
        const int from = b.onBoard(row + 1, side) ? row + 1 : fallsThrough ? firstAbove(row + 1, side, false) : -1;
        if (feeds(from, side)) f = true;
      }
    }
  }
  return fed;
}

int layersOf(const LevelBoard& b, const LevelBoard::Grid& layer, int first, int last) {
  int sum = 0;
  for (const auto& t : b.tiles(layer))
    if (t.id >= first && t.id <= last) sum += t.id - first + 1;
  return sum;
}

int tilesOf(const LevelBoard& b, const LevelBoard::Grid& layer, int id) {
  int n = 0;
  for (const auto& t : b.tiles(layer)) n += t.id == id;
  return n;
}

}  // namespace

TEST_F(LevelMaps, EveryMapLoadsAsNineByNineWithTheBoardTileSet) {
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    auto map = loadMap(level);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getMapSize(), engine::Size(9, 9));
    EXPECT_EQ(map->getTileSize(), engine::Size(84, 84));
    ASSERT_EQ(map->getTileSets().size(), 1u);
    EXPECT_EQ(map->getTileSets()[0].firstGid, 1u);  // tile ids are read as MapType values
    EXPECT_EQ(map->getTileSets()[0].tileCount, 36);
    for (const LayerRule& rule : layerRules()) {
      const engine::TileLayer* layer = map->getLayer(rule.name);
      ASSERT_NE(layer, nullptr) << rule.name;
      EXPECT_EQ(layer->getWidth(), 9) << rule.name;
      EXPECT_EQ(layer->getHeight(), 9) << rule.name;
    }
    const LevelBoard board = boardOf(*map);
    for (const LayerRule& rule : layerRules())
      for (const auto& t : board.tiles(board.*rule.grid))
        EXPECT_TRUE(rule.ids.count(t.id)) << rule.name << " holds id " << t.id << " at " << at(t.row, t.col);
  }
}

TEST_F(LevelMaps, PiecesLieOnTheBoardAndDoNotFight) {
  const auto boards = allBoards();
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelBoard& b = boards[size_t(level)];
    EXPECT_GT(b.boardCells(), 0);
    for (const LayerRule& rule : layerRules())
      for (const auto& t : b.tiles(b.*rule.grid))
        EXPECT_TRUE(b.onBoard(t.row, t.col)) << rule.name << " tile off the board at " << at(t.row, t.col);
    // A bar separates its cell from the neighbour across its edge; on the rim it
    // would separate nothing, and no pair of cleared cells could ever break it.
    for (const auto& t : b.tiles(b.slide)) {
      const int dr = t.id == MAP_ZHUZI_TOP ? 1 : t.id == MAP_ZHUZI_BOTTOM ? -1 : 0;
      const int dc = t.id == MAP_ZHUZI_RIGHT ? 1 : t.id == MAP_ZHUZI_LEFT ? -1 : 0;
      EXPECT_TRUE(b.onBoard(t.row + dr, t.col + dc)) << "bar on the rim at " << at(t.row, t.col);
    }
    for (const auto& t : b.tiles(b.element)) {
      // A brick's cell holds its place holder: a candy or ice there would never show.
      EXPECT_EQ(b.candy[size_t(t.row)][size_t(t.col)], 0) << "candy under the brick at " << at(t.row, t.col);
      EXPECT_EQ(b.obstacle[size_t(t.row)][size_t(t.col)], 0) << "ice on the brick at " << at(t.row, t.col);
    }
  }
}

// The opening fill dodges lines through drawn cells, but a line made only of
// fixed pieces would clear before the first move.
TEST_F(LevelMaps, FixedPiecesMakeNoLineOfThree) {
  const auto boards = allBoards();
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    const LevelBoard& b = boards[size_t(level)];
    auto fixed = [&](int r, int c) {
      return r < 0 || r > 8 || c < 0 || c > 8 ? 0 : int(convertType(MapType(b.candy[size_t(r)][size_t(c)])));
    };
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) {
        const int t = fixed(r, c);
        if (t == 0) continue;
        EXPECT_FALSE(fixed(r, c + 1) == t && fixed(r, c + 2) == t) << "level " << level << " row from " << at(r, c);
        EXPECT_FALSE(fixed(r + 1, c) == t && fixed(r + 2, c) == t) << "level " << level << " column from " << at(r, c);
      }
  }
}

TEST_F(LevelMaps, EveryBoardCellCanBeRefilled) {
  const auto boards = allBoards();
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    const LevelBoard& b = boards[size_t(level)];
    const auto fed = refillable(b, info(level));
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c)
        EXPECT_TRUE(!b.onBoard(r, c) || fed[size_t(r)][size_t(c)]) << "level " << level << " cell " << at(r, c);
  }
}

// A frozen or bricked entry cell lets nothing into its column, and the cells
// under it can only wait for the sides.
TEST_F(LevelMaps, EntryCellsAreOpen) {
  const auto boards = allBoards();
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    const LevelBoard& b = boards[size_t(level)];
    for (int c : columnList(info(level).dropCols)) {
      const int top = c >= 1 && c <= 9 ? b.topRow(c - 1) : -1;
      if (top < 0) continue;
      EXPECT_EQ(b.obstacle[size_t(top)][size_t(c - 1)], 0) << "level " << level << " ice on entry " << at(top, c - 1);
      EXPECT_EQ(b.element[size_t(top)][size_t(c - 1)], 0) << "level " << level << " brick on entry " << at(top, c - 1);
    }
  }
}

TEST_F(LevelMaps, EntryColumnsHaveBoardCells) {
  const auto boards = allBoards();
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::set<int> columns = boards[size_t(level)].boardColumns();
    const std::set<int> entries = columnList(info(level).dropCols);
    EXPECT_FALSE(entries.empty());
    for (int c : entries) EXPECT_TRUE(columns.count(c)) << "dropCols names column " << c;
    // Bubbles and cakes only arrive with new candies.
    for (int c : columnList(info(level).bubbleDropCols)) EXPECT_TRUE(entries.count(c)) << "bubble column " << c;
    for (int c : columnList(info(level).cakeDropCols)) EXPECT_TRUE(entries.count(c)) << "cake column " << c;
  }
}

TEST_F(LevelMaps, GoalsHaveEnoughOnTheBoardToCount) {
  const auto boards = allBoards();
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelBoard& b = boards[size_t(level)];
    const LevelInfo& i = info(level);
    for (int slot = 1; slot <= 4; ++slot) {
      const int count = i.taskCount(slot);
      switch (i.taskType(slot)) {
        case GOAL_MAP_BG: EXPECT_LE(count, layersOf(b, b.bg, MAP_BG_1, MAP_BG_3)); break;
        case GOAL_ICE: EXPECT_LE(count, layersOf(b, b.obstacle, MAP_ICE_1, MAP_ICE_3)); break;
        case GOAL_BRICK: EXPECT_LE(count, layersOf(b, b.element, MAP_BRICK_1, MAP_BRICK_3)); break;
        case GOAL_DESSERT: EXPECT_LE(count, layersOf(b, b.candy, MAP_DESSERT_1, MAP_DESSERT_3)); break;
        case GOAL_ZHUZI: EXPECT_LE(count, int(b.tiles(b.slide).size())); break;
        case GOAL_JAM:
          // Jam only spreads from jam.
          EXPECT_GT(tilesOf(b, b.bg, MAP_JAM), 0);
          EXPECT_LE(count, b.boardCells() - tilesOf(b, b.bg, MAP_JAM));
          break;
        case GOAL_CAKE:
          if (i.cakeDropCols.empty()) {
            EXPECT_LE(count, tilesOf(b, b.candy, MAP_CAKE));
          }
          break;
        case GOAL_BUBBLE:
          if (i.bubbleDropCols.empty()) {
            EXPECT_LE(count, tilesOf(b, b.candy, MAP_BUBBLE));
          }
          break;
        default: break;
      }
    }
  }
}

TEST_F(LevelMaps, CakesHaveABoxBelowThemInTheirColumn) {
  const auto boards = allBoards();
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    const LevelBoard& b = boards[size_t(level)];
    auto boxAtOrBelow = [&](int row, int col) {
      for (int r = row; r >= 0; --r)
        if (b.box[size_t(r)][size_t(col)] == MAP_CAKE_BOX) return true;
      return false;
    };
    for (const auto& t : b.tiles(b.candy)) {
      if (t.id == MAP_CAKE) {
        EXPECT_TRUE(boxAtOrBelow(t.row, t.col)) << "level " << level << " cake " << at(t.row, t.col);
      }
    }
    for (int c : columnList(info(level).cakeDropCols))
      EXPECT_TRUE(c >= 1 && c <= 9 && boxAtOrBelow(8, c - 1)) << "level " << level << " cake column " << c;
  }
}

/*
 * Turns level maps into 9 by 9 boards and gives the tests questions to ask of them. loadMap reads
 * a map, boardOf copies its layers into the grids named by layerRules, and allBoards does this for
 * every level. The color layer decides which cells belong to the board, so the counting and column
 * methods go through onBoard.
 */
#include "game/content/LevelContent.h"

#include <cstdlib>

#include "engine/io/FileUtils.h"

int LevelBoard::topRow(int col) const {
  // Scans from the top down, so gaps lower in the column do not matter.
  for (int row = 8; row >= 0; --row)
    if (onBoard(row, col)) return row;
  return -1;
}

int LevelBoard::boardCells() const {
  int n = 0;
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col) n += onBoard(row, col);
  return n;
}

std::set<int> LevelBoard::boardColumns() const {
  std::set<int> columns;
  for (int col = 0; col < 9; ++col)
    if (topRow(col) >= 0) columns.insert(col + 1);
  return columns;
}

std::vector<LevelBoard::Tile> LevelBoard::tiles(const Grid& layer) const {
  std::vector<Tile> found;
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col)
      if (layer[size_t(row)][size_t(col)] != 0) found.push_back({row, col, layer[size_t(row)][size_t(col)]});
  return found;
}

const std::vector<LayerRule>& layerRules() {
  // Built once and returned by reference; the member pointers let boardOf fill each grid without a
  // branch for every layer.
  static const std::vector<LayerRule> rules = {
      {"color", &LevelBoard::color, {MAP_CELL}},
      {"bg", &LevelBoard::bg, {MAP_BG_1, MAP_BG_2, MAP_BG_3, MAP_JAM}},
      {"element", &LevelBoard::element, {MAP_BRICK_1, MAP_BRICK_2, MAP_BRICK_3}},
      {"obstacle", &LevelBoard::obstacle, {MAP_ICE_1, MAP_ICE_2, MAP_ICE_3}},
      {"slide", &LevelBoard::slide, {MAP_ZHUZI_RIGHT, MAP_ZHUZI_BOTTOM, MAP_ZHUZI_TOP, MAP_ZHUZI_LEFT}},
      {"box", &LevelBoard::box, {MAP_CAKE_BOX}},
      {"candy",
       &LevelBoard::candy,
       {MAP_CAKE, MAP_CANDY_6, MAP_CANDY_5, MAP_CANDY_4, MAP_CANDY_3, MAP_CANDY_2, MAP_CANDY_1, MAP_DESSERT_1,
        MAP_DESSERT_2, MAP_DESSERT_3, MAP_BUBBLE, MAP_LIGHTNING_H, MAP_LIGHTNING_V, MAP_BOMB, MAP_COLOR, MAP_BARFIX_1,
        MAP_BARFIX_2}},
  };
  return rules;
}

LevelBoard boardOf(const engine::TileMap& map) {
  LevelBoard board;
  for (const LayerRule& rule : layerRules()) {
    const engine::TileLayer* layer = map.getLayer(rule.name);
    // The grids start out as zeros, so skipping a layer leaves it empty.
    if (!layer) continue;
    // Map rows count from the top and board rows from the bottom, hence 8 - row: cell row 0 reads
    // tile row 8.
    for (int row = 0; row < 9; ++row)
      for (int col = 0; col < 9; ++col)
        (board.*rule.grid)[size_t(row)][size_t(col)] = int(layer->tileGIDAt(col, 8 - row));
  }
  return board;
}

std::set<int> columnList(const std::string& text) {
  std::set<int> columns;
  // Empty text names no columns and returns before the split, so no 0 is added for it.
  if (text.empty()) return columns;
  for (const std::string& piece : DataHandle::split(text, ",")) columns.insert(std::atoi(piece.c_str()));
  return columns;
}

void ContentFixture::SetUp() {
  // The base comes first so that the search path set here stays in force; the reset then drops any
  // DataHandle made before the path changed.
  DataHandleFixture::SetUp();
  engine::FileUtils::getInstance()->setSearchPaths({DRUPELLE_SOURCE_DIR "/content/"});
  DataHandle::resetForTests();
}

engine::RefPtr<engine::TileMap> ContentFixture::loadMap(int level) {
  return engine::TileMap::create("MissionData/level_" + std::to_string(level) + ".tmx");
}

std::vector<LevelBoard> ContentFixture::allBoards() {
  // Slot 0 is a filler, so boards[level] works without an offset.
  std::vector<LevelBoard> boards(1);  // index = level number
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    auto map = loadMap(level);
    EXPECT_TRUE(map) << "level " << level;
    // A failed map still adds an empty board; skipping it would shift all later levels by one.
    boards.push_back(map ? boardOf(*map) : LevelBoard{});
  }
  return boards;
}

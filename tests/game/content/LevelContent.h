#pragma once
// The committed levels as the game reads them: the catalogue through
// DataHandle and each map through the engine's TileMap, turned into board
// cells (row 0 at the bottom) the way the board builder addresses them.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/io/TileMap.h"
#include "game/data/DataHandleFixture.h"

struct LevelBoard {
  using Grid = std::array<std::array<int, 9>, 9>;  // [row][col], tile ids

  Grid color{}, bg{}, element{}, obstacle{}, slide{}, box{}, candy{};

  bool onBoard(int row, int col) const {
    return row >= 0 && row < 9 && col >= 0 && col < 9 && color[size_t(row)][size_t(col)] != 0;
  }
  // The highest board row of a column, -1 when it has none.
  int topRow(int col) const;
  int boardCells() const;
  // The 1-based columns that hold a board cell.
  std::set<int> boardColumns() const;

  // Every cell of a layer with its tile, in index order.
  struct Tile {
    int row, col, id;
  };
  std::vector<Tile> tiles(const Grid& layer) const;
};

// The seven layers with the ids each may hold besides 0.
struct LayerRule {
  const char* name;
  LevelBoard::Grid LevelBoard::*grid;
  std::set<int> ids;
};
const std::vector<LayerRule>& layerRules();

// Tile (x, y) of each layer becomes cell (8 - y, x); missing layers stay empty.
LevelBoard boardOf(const engine::TileMap& map);

// A 1-based column list of the catalogue ("dropCols" and its kin) as numbers;
// an empty piece (a stray comma) reads as 0, which names no column, as in the game.
std::set<int> columnList(const std::string& text);

// DataHandle on the committed catalogue, maps found under content/.
class ContentFixture : public DataHandleFixture {
 protected:
  void SetUp() override;

  const LevelInfo& info(int level) { return data()->getLevelInfo(level); }
  engine::RefPtr<engine::TileMap> loadMap(int level);
  // Every level's map as a board; a map that does not load fails the test.
  std::vector<LevelBoard> allBoards();
};

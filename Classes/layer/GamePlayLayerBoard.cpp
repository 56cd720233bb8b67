// Building a level's board from "MissionData/level_%d.tmx", layer by layer,
// and the initial fill that opens the level without a ready-made line.
#include <cstdint>
#include <string>

#include "app/ScreenFit.h"
#include "data/DataHandle.h"
#include "engine/base/Log.h"
#include "layer/GamePlayLayer.h"
#include "layer/PlayableLevel.h"

namespace {

// Turns a level's tile map into the live board. Named map layers are decoded into flat arrays of
// ids indexed by cell, and each builder turns its array into nodes on the board or on the map
// parent, also filing them in the lists kept per kind. The border is built first, because it moves
// the board and tells the later steps which cells belong to the map. Candies come last, drawn so
// that no three in a row stand at the start. The closing functions convert cells to world
// coordinates and clear the whole grid.
constexpr const char* kSource = "Classes/layer/GamePlayLayer";

// Z-orders inside boardNode, and inside the map parent.
enum BoardZ { Z_MAP = 1, Z_FLOOR = 2, Z_ICE_FLOOR = 3, Z_CANDY = 4, Z_BLOCK = 5, Z_BAR = 6 };
enum ParentZ { Z_CAKE_BOX = 2, Z_OUTLINE = 3 };

// Empty tile columns (or rows) counted inward from one edge of the layer.
int emptyLines(const engine::TileLayer& layer, bool columns, bool fromStart) {
  // A line is a column or a row depending on the flag, and length is the extent scanned across it.
  // Counting stops at the first line with a tile, so gaps further in are ignored. A layer with no
  // tiles returns its full width or height, which callers must handle separately.
  const int lines = columns ? layer.getWidth() : layer.getHeight();
  const int length = columns ? layer.getHeight() : layer.getWidth();
  int count = 0;
  for (int i = 0; i < lines; ++i) {
    int line = fromStart ? i : lines - 1 - i;
    for (int j = 0; j < length; ++j)
      if ((columns ? layer.tileGIDAt(line, j) : layer.tileGIDAt(j, line)) != 0) return count;
    ++count;
  }
  return count;
}

// The ids a layer may hold besides 0; "color" and "candy" give every id a meaning.
bool isKnownTile(const std::string& layer, int id) {
  // The range tests rely on the enumerators between each pair of bounds being consecutive. A layer
  // name with no line here accepts any id, so a new layer with a limited set of ids needs its own
  // test.
  if (layer == "bg") return (id >= MAP_BG_1 && id <= MAP_BG_3) || id == MAP_JAM;
  if (layer == "obstacle") return id >= MAP_ICE_1 && id <= MAP_ICE_3;
  if (layer == "element") return id >= MAP_BRICK_1 && id <= MAP_BRICK_3;
  if (layer == "slide") return id >= MAP_ZHUZI_RIGHT && id <= MAP_ZHUZI_LEFT;
  if (layer == "box") return id == MAP_CAKE_BOX;
  return true;
}

}  // namespace

void GamePlayLayer::initGameMap() {
  // A level the map refused never gets here; a map broken since stays empty.
  tileMap = readLevelMap(levelId);
  if (!tileMap) return;
  // This must stay ahead of the other builders: createCakeBox converts positions through the
  // board's final placement, and createCandy asks borderLayer which cells are in the map.
  createBorder();
  createMapBg();
  createElement();
  createObstacle();
  createZhuZi();
  createCakeBox();
  createCandy();
  // A move clears at most every cell: the stocks hold a board's worth.
  stocks->fill(candyGrid.size(), boardNode.get(), this);
}

// Returns ids indexed by cellIndex, with 0 for an empty cell. A missing map or layer gives all
// zeros, so callers simply build nothing from it.
std::array<int, 81> GamePlayLayer::readLayer(const char* name) const {
  std::array<int, 81> tiles{};
  const engine::TileLayer* layer = tileMap ? tileMap->getLayer(name) : nullptr;
  if (!layer) return tiles;
  // A tile that means nothing in its layer would build a piece no rule
  // knows; leave it out and say so once per layer.
  int unknown = 0, firstId = 0, firstRow = 0, firstCol = 0;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      // Board rows count upward while map rows count downward, so the row is flipped: with nine
      // rows, board row 0 reads map row 8.
      const uint32_t gid = layer->tileGIDAt(col, kBoardRows - 1 - row);
      // A gid too large for an int becomes -1, which keeps the cell from passing as empty and
      // gives the log a printable id.
      const int id = gid > uint32_t(INT32_MAX) ? -1 : int(gid);
      if (id == 0) continue;
      if (!isKnownTile(name, id)) {
        // Only the first rejected tile is remembered in detail; later ones just raise the count,
        // for the single message after the loops.
        if (unknown++ == 0) firstId = id, firstRow = row, firstCol = col;
        continue;
      }
      tiles[size_t(cellIndex(row, col))] = id;
    }
  }
  if (unknown > 0)
    engine::logError(
        "%s: \"%s\": layer \"%s\" holds %d tile(s) it has no use for (first id %d at row %d, "
        "column %d); they are left out",
        kSource, levelMapFile(levelId).c_str(), name, unknown, firstId, firstRow, firstCol);
  return tiles;
}

void GamePlayLayer::createBorder() {
  const engine::TileLayer* layer = tileMap->getLayer("color");
  // Centre the used cells where the full 9 x 9 square was centred; the
  // shift is in board units, so it scales with the board.
  const engine::Size tile = tileMap->getTileSize();
  const int left = emptyLines(*layer, true, true), right = emptyLines(*layer, true, false);
  const int top = emptyLines(*layer, false, true), bottom = emptyLines(*layer, false, false);
  // For a layer without tiles, left equals the width and there is nothing to centre. Otherwise
  // half the difference is the shift: with no empty columns on the left and two on the right, the
  // board moves right by one scaled tile.
  if (left < layer->getWidth()) {
    const float scale = boardNode->getScale();
    boardNode->setPosition(boardNode->getPosition() + engine::Vec2(float(right - left) * tile.width * 0.5f * scale,
                                                                   float(top - bottom) * tile.height * 0.5f * scale));
  }

  mapLayer = BorderLayer::createMap(layer);
  boardNode->addChild(mapLayer, Z_MAP);
  borderLayer = BorderLayer::createBorder(layer);
  // Scaled about its centre like the board, so that the outline stays on
  // the board at any fit factor (its unscaled lower-left corner is the
  // board's).
  borderLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  borderLayer->setScale(getScaleWH());
  // The outline is a child of the map parent, not of the board, so it must copy the position after
  // the shift above and will not follow the board if that moves later.
  borderLayer->setPosition(boardNode->getPosition());
  mapParent()->addChild(borderLayer, Z_OUTLINE);

  maxRow = mapLayer->getMaxRow();
  minRow = mapLayer->getMinRow();
  dropRow = mapLayer->getColTopRow();
}

void GamePlayLayer::createMapBg() {
  auto tiles = readLayer("bg");
  for (int index = 0; index < 81; ++index) {
    if (!tiles[size_t(index)]) continue;
    // The index is split back into row and column, which assumes cellIndex runs row by row: with
    // nine columns, index 20 is row 2, column 2.
    auto floor = GridBg::createGridBg(index / kBoardCols, index % kBoardCols, MapType(tiles[size_t(index)]));
    floor->setPosition(floor->getGridBgPosition());
    boardNode->addChild(floor, Z_FLOOR);
    if (floor->getGridBgType() >= MAP_BG_1 && floor->getGridBgType() <= MAP_BG_3) mapBgList.push_back(floor);
    if (floor->getGridBgType() == MAP_JAM) jamList.push_back(floor);
  }
}

void GamePlayLayer::createElement() {
  auto tiles = readLayer("element");
  for (int index = 0; index < 81; ++index) {
    if (!tiles[size_t(index)]) continue;
    auto element = Element::create(index / kBoardCols, index % kBoardCols, MapType(tiles[size_t(index)]));
    element->setPosition(element->getElementPosition());
    // Z_BLOCK lies above Z_CANDY, so the candy createCandy later puts in the same cell is drawn
    // beneath this piece.
    boardNode->addChild(element, Z_BLOCK);
    if (element->getGoalType() == GOAL_BRICK) brickList.push_back(element);
  }
}

// One ice tile yields two nodes, a block above the candy and a floor below it. Both are appended
// in the same pass, so at load the same index in iceList and iceBgList means the same cell.
void GamePlayLayer::createObstacle() {
  auto tiles = readLayer("obstacle");
  for (int index = 0; index < 81; ++index) {
    MapType type = MapType(tiles[size_t(index)]);
    if (!type) continue;
    const int row = index / kBoardCols, col = index % kBoardCols;
    auto element = Element::create(row, col, type);
    element->setPosition(element->getElementPosition());
    boardNode->addChild(element, Z_BLOCK);
    if (type < MAP_ICE_1 || type > MAP_ICE_3) continue;
    iceList.push_back(element);
    auto floor = GridBg::createGridBg(row, col, type);
    floor->setPosition(floor->getGridBgPosition());
    boardNode->addChild(floor, Z_ICE_FLOOR);
    iceBgList.push_back(floor);
  }
}

void GamePlayLayer::createZhuZi() {
  auto tiles = readLayer("slide");
  for (int index = 0; index < 81; ++index) {
    if (!tiles[size_t(index)]) continue;
    auto bar = Element::create(index / kBoardCols, index % kBoardCols, MapType(tiles[size_t(index)]));
    bar->setPosition(bar->getElementPosition());
    boardNode->addChild(bar, Z_BAR);
    if (bar->getGoalType() == GOAL_ZHUZI) zhuziList.push_back(bar);
  }
}

void GamePlayLayer::createCakeBox() {
  auto tiles = readLayer("box");
  engine::Node* parent = mapParent();
  for (int index = 0; index < 81; ++index) {
    if (!tiles[size_t(index)]) continue;
    auto box = Element::create(index / kBoardCols, index % kBoardCols, MapType(tiles[size_t(index)]));
    // The box belongs to the map parent, while its position is given in board coordinates. Going
    // through world space applies the board's shift and scale.
    engine::Vec2 world = boardNode->convertToWorldSpace(box->getElementPosition());
    box->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(box, Z_CAKE_BOX);
    if (box->getElementType() == MAP_CAKE_BOX) cakeBoxList.push_back(box);
  }
}

// Lists the types that would complete three in a row at this cell. Cells to the left and below are
// already filled and are read from the grid; those to the right and above are known only where the
// map fixes a candy. Each direction has three cases: the cell in the middle, at the start or at
// the end of the line. The same type may be listed twice.
std::vector<CandyType> GamePlayLayer::initialAvoidList(const std::array<int, 81>& tiles, int row, int col) const {
  auto fixed = [&](int r, int c) {
    return isInsideBoard(r, c) ? Candy::convertType(MapType(tiles[size_t(cellIndex(r, c))])) : CANDY_NONE;
  };
  auto made = [&](int r, int c) {
    Candy* candy = getCandyByRowCol(r, c);
    return candy ? candy->getCandyType() : CANDY_NONE;
  };
  std::vector<CandyType> avoid;
  const CandyType right = fixed(row, col + 1), above = fixed(row + 1, col);
  if (col > 0 && col < colCount - 1 && right != CANDY_NONE && made(row, col - 1) == right) avoid.push_back(right);
  if (col < colCount - 2 && right != CANDY_NONE && right == fixed(row, col + 2)) avoid.push_back(right);
  if (row > 0 && row < rowCount - 1 && above != CANDY_NONE && made(row - 1, col) == above) avoid.push_back(above);
  if (row < rowCount - 2 && above != CANDY_NONE && above == fixed(row + 2, col)) avoid.push_back(above);
  // If columns 0 and 1 of this row both hold CANDY_1, then column 2 must avoid CANDY_1.
  if (col > 1 && made(row, col - 1) == made(row, col - 2)) avoid.push_back(made(row, col - 1));
  if (row > 1 && made(row - 1, col) == made(row - 2, col)) avoid.push_back(made(row - 1, col));
  return avoid;
}

void GamePlayLayer::createCandy() {
  auto tiles = readLayer("candy");
  DataHandle* data = DataHandle::getInstance();
  // The ascending order matters, since initialAvoidList expects the left and lower neighbours to
  // be in the grid already.
  for (int row = 0; row < rowCount; ++row) {
    for (int col = 0; col < colCount; ++col) {
      CandyType type = data->randomCandyType(levelId, initialAvoidList(tiles, row, col));
      if (!borderLayer->withinMap(row, col)) type = CANDY_NONE;
      const int bricks = brickHolds(row, col), ice = iceLockedCount(row, col);
      // Bricks are tested after the map outline, so a bricked cell gets CANDY_BRICK_HOLD even
      // where withinMap said no.
      if (bricks >= 1) type = CANDY_BRICK_HOLD;
      const MapType tile = MapType(tiles[size_t(cellIndex(row, col))]);
      // A tile from the map is passed along with the type; without one, the type alone decides the
      // candy.
      auto candy = tile == MAP_NONE ? candyPool->newCandy(row, col, type) : candyPool->newCandy(row, col, tile, type);
      if (!candy) continue;  // its picture is missing; the loader said which
      candy->setPosition(candy->getCandyPosition());
      candy->iceLayerCount = ice;
      if (ice >= 1) candy->setIsIceLocked(true);
      if (bricks >= 1) {
        candy->brickLayerCount = bricks;
        candy->setIsBrickHold(true);
      }
      boardNode->addChild(candy, Z_CANDY);
      // Stored before the next cell is handled, because the next avoid list reads it back.
      setCandyAt(row, col, candy);
    }
  }
}

engine::Vec2 GamePlayLayer::getMapBoxPosByRowCol(int row, int col) const {
  return boardNode ? boardNode->convertToWorldSpace(cellCentre(row, col)) : cellCentre(row, col);
}

float GamePlayLayer::getCellSizeInWorld() const {
  if (!boardNode) return kCellSize;
  // Subtracting the converted origin cancels the board's position and leaves only its scale: at
  // scale 0.5 the result is half of kCellSize. Only x is compared, so this holds for an unrotated
  // board.
  return boardNode->convertToWorldSpace(engine::Vec2(kCellSize, 0)).x -
         boardNode->convertToWorldSpace(engine::Vec2()).x;
}

void GamePlayLayer::cleanAllCandy() {
  // Jam is looked for in a full pass before anything is marked or spread. One jammed candy
  // anywhere then puts jam under every candy cleared, including those earlier in the grid.
  bool jamFound = false;
  for (Candy* candy : candyGrid)
    if (candy && candy->isCandy() && hasJam(candy->getRow(), candy->getCol())) jamFound = true;
  for (Candy* candy : candyGrid) {
    if (!candy || !candy->isCandy()) continue;
    if (candy->getCandyType() == CANDY_COLOR) candy->setColorType(CANDY_1);
    if (jamFound) addJam(candy->getRow(), candy->getCol());
    markRemove(candy, false);
  }
}

/*
 * Copies a level layer's tile ids into a grid of its own and builds one Border node per cell from
 * it. The cells read that grid through a raw pointer, so it has to be filled before the first of
 * them is made. Only the floor builder measures the board's row extents, and only the outline
 * builder collects the glow dots that the show and stop calls switch on and off. The stencil needs
 * no layer object, just a grid.
 */
#include "node/BorderLayer.h"

#include "engine/nodes/DrawNode.h"
#include "node/BoardGeometry.h"
#include "node/Border.h"

namespace {
constexpr float kBoardSize = kBoardCols * kCellSize;
}

bool BorderLayer::initWithLayer(const engine::TileLayer* layer) {
  if (!init()) return false;
  setContentSize(engine::Size(kBoardSize, kBoardSize));
  sourceLayer = layer;
  colTopRow.fill(-1);
  colBottomRow.fill(9);
  // Flips the rows: board row 0 takes tile row 8, board row 8 takes tile row 0.
  for (int row = 0; row < kBoardRows; ++row)
    for (int col = 0; col < kBoardCols; ++col)
      map[cellIndex(row, col)] = layer ? int(layer->tileGIDAt(col, kBoardRows - 1 - row)) : 0;
  return true;
}

engine::RefPtr<BorderLayer> BorderLayer::createMap(const engine::TileLayer* layer) {
  auto floor = engine::RefPtr<BorderLayer>::adopt(new BorderLayer());
  if (!floor->initWithLayer(layer)) return nullptr;
  for (int col = 0; col < kBoardCols; ++col) {
    for (int row = 0; row < kBoardRows; ++row) {
      auto tile = Border::createMap(row, col, floor->map.data());
      tile->setPosition(tile->getBorderPosition());
      floor->addChild(tile);
      // An empty cell still gets its node, but must not widen the extents.
      if (floor->map[cellIndex(row, col)] == 0) continue;
      if (row > floor->maxRow) floor->maxRow = row;
      if (row < floor->minRow) floor->minRow = row;
      if (row > floor->colTopRow[col]) floor->colTopRow[col] = row;
      if (row < floor->colBottomRow[col]) floor->colBottomRow[col] = row;
    }
  }
  return floor;
}

engine::RefPtr<BorderLayer> BorderLayer::createBorder(const engine::TileLayer* layer) {
  auto outline = engine::RefPtr<BorderLayer>::adopt(new BorderLayer());
  if (!outline->initWithLayer(layer)) return nullptr;
  for (int col = 0; col < kBoardCols; ++col) {
    for (int row = 0; row < kBoardRows; ++row) {
      auto cell = Border::createBorder(row, col, outline->map.data());
      cell->setPosition(cell->getBorderPosition());
      outline->addChild(cell);
      // A dot's position is relative to its cell. As a child of the whole outline it needs the
      // cell's corner added: row 2, col 3 shifts it by three cells in x and two in y.
      const engine::Vec2 origin(float(col) * kCellSize, float(row) * kCellSize);
      for (const auto& dot : cell->getEffects()) {
        dot->setPosition(dot->getPosition() + origin);
        outline->addChild(dot, 88);
        outline->effects.push_back(dot);
      }
    }
  }
  return outline;
}

engine::RefPtr<engine::Layer> BorderLayer::createStencil(const int* map) {
  auto stencil = engine::Layer::create();
  stencil->setContentSize(engine::Size(kBoardSize, kBoardSize));
  auto squares = engine::DrawNode::create();
  const engine::Color4F white(1, 1, 1, 1);
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      if (map[cellIndex(row, col)] == 0) continue;
      // 83, not 84: neighbouring squares keep a one-unit gap.
      engine::Vec2 corner = cellCentre(row, col) - engine::Vec2(42, 42);
      // Reaches from 42 below the centre to 41 above it on both axes.
      squares->drawSolidRect(corner, corner + engine::Vec2(83, 83), white);
    }
  }
  stencil->addChild(squares);
  return stencil;
}

// The bounds test comes first, so a cell off the board never indexes the grid.
bool BorderLayer::withinMap(int row, int col) const { return isInsideBoard(row, col) && map[cellIndex(row, col)] != 0; }

void BorderLayer::showBorderEffect() {
  for (const auto& dot : effects) dot->setVisible(true);
}

void BorderLayer::stopBorderEffect() {
  for (const auto& dot : effects) dot->setVisible(false);
}

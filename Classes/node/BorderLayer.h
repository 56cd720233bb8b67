#pragma once
// The board's shape, read from the "color" layer of a level map: the floor
// tiles, the outline with its glow dots, and the stencil of the board cells.
// Cell (row, col) comes from map tile (col, 8 - row), so row 0 is the bottom.
#include <array>
#include <vector>

#include "engine/io/TileLayer.h"
#include "engine/scene/Scene.h"

class BorderLayer : public engine::Layer {
 public:
  // A null layer reads as an empty board.
  static engine::RefPtr<BorderLayer> createMap(const engine::TileLayer* layer);
  static engine::RefPtr<BorderLayer> createBorder(const engine::TileLayer* layer);
  static engine::RefPtr<engine::Layer> createStencil(const int* map);

  bool withinMap(int row, int col) const;
  void showBorderEffect();
  void stopBorderEffect();

  int getMaxRow() const { return maxRow; }
  int getMinRow() const { return minRow; }
  // Per column the highest board row, -1 without one; the lowest, 9 without one.
  const std::array<int, 9>& getColTopRow() const { return colTopRow; }
  const std::array<int, 9>& getColBottomRow() const { return colBottomRow; }
  const int* getMap() const { return map.data(); }
  const std::vector<engine::RefPtr<engine::Node>>& getEffects() const { return effects; }

 private:
  bool initWithLayer(const engine::TileLayer* layer);

  int maxRow = 0;
  int minRow = 9;
  std::vector<engine::RefPtr<engine::Node>> effects;
  std::array<int, 81> map{};
  const engine::TileLayer* sourceLayer = nullptr;  // non-owning: the map outlives the board
  std::array<int, 9> colTopRow;
  std::array<int, 9> colBottomRow;
};

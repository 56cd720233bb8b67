#pragma once
// One grid cell's share of the board's looks: its floor tile, or the strips
// and corners of the outline drawn around the union of the board cells
// (holes included), with the glow dots that light up while a prop is armed.
// The grid is 9 x 9 tile ids indexed row * 9 + col; non-zero = board cell.
#include <vector>

#include "engine/nodes/Sprite.h"
#include "node/BoardTypes.h"

class Border : public engine::Sprite {
 public:
  // Strip lengths: an end shortened by 9 leaves room for a corner piece.
  enum LineSize { LINE_SHORT = 66, LINE_MIDDLE = 75, LINE_FULL = 84 };
  enum SharpPos { SHARP_TOP_LEFT = 0, SHARP_TOP_RIGHT = 1, SHARP_BOTTOM_LEFT = 2, SHARP_BOTTOM_RIGHT = 3 };
  // Outline strips by the edge they follow; inner ones lie in a non-board cell.
  enum StripKind {
    STRIP_OUTER_BOTTOM,
    STRIP_OUTER_LEFT,
    STRIP_OUTER_TOP,
    STRIP_OUTER_RIGHT,
    STRIP_INNER_TOP,
    STRIP_INNER_RIGHT
  };

  // Null when row or col lies outside 0 - 8.
  static engine::RefPtr<Border> createMap(int row, int col, const int* map);
  static engine::RefPtr<Border> createBorder(int row, int col, const int* map);

  virtual int getRow() const { return row; }
  virtual void setRow(int r) { row = r; }
  virtual int getCol() const { return col; }
  virtual void setCol(int c) { col = c; }
  virtual MapType getMapType() const { return mapType; }
  virtual void setMapType(MapType t) { mapType = t; }
  virtual const std::vector<engine::RefPtr<engine::Node>>& getEffects() const { return effects; }

  const engine::Vec2& getBorderPosition() const { return borderPosition; }

 private:
  bool initCell(int row, int col, const int* map, const char* picture);
  bool isBoardCell(int row, int col) const;
  void addOutline();
  void addBoardCellPieces();
  void addOutsideCellPieces();
  // `shortA`: the left (horizontal strips) or top (vertical strips) end.
  void addStrip(StripKind kind, bool shortLeftOrTop, bool shortRightOrBottom);
  void addOuterCorner(SharpPos kind, const engine::Vec2& at);
  void addInnerCorner(SharpPos kind, const engine::Vec2& at, bool withDot = true);
  void addGlowDot(const engine::Vec2& at);

  // For left, right, top, bottom, top-left, top-right, bottom-left and
  // bottom-right: true when that neighbour is no board cell.
  bool isLeftEmpty = true, isRightEmpty = true, isTopEmpty = true, isBottomEmpty = true;
  bool isTopLeftEmpty = true, isTopRightEmpty = true, isBottomLeftEmpty = true, isBottomRightEmpty = true;
  const int* map = nullptr;  // non-owning: the BorderLayer's grid outlives its cells
  int row = 0;
  int col = 0;
  MapType mapType = MAP_NONE;
  engine::Vec2 borderPosition;
  std::vector<engine::RefPtr<engine::Node>> effects;
};

#pragma once
// A floor tile under a cell: the layered floor background (2 - 4), the
// floor under ice (6 - 8) or jam (30). Its type is 0 once it is gone.
#include "engine/nodes/Sprite.h"
#include "node/BoardTypes.h"

class GridBg : public engine::Sprite {
 public:
  static engine::RefPtr<GridBg> createGridBg(int row, int col, MapType type);
  bool initGridBg(int cellRow, int cellCol, MapType type);

  void doRemoveAction();
  void playRemoveEffect();

  GoalType getGoalType() const;
  const engine::Vec2& getGridBgPosition() const { return gridBgPosition; }

  virtual int getRow() const { return row; }
  virtual void setRow(int r) { row = r; }
  virtual int getCol() const { return col; }
  virtual void setCol(int c) { col = c; }
  virtual MapType getGridBgType() const { return gridBgType; }
  virtual void setGridBgType(MapType t) { gridBgType = t; }

 private:
  int row = 0;
  int col = 0;
  MapType gridBgType = MAP_NONE;
  engine::Vec2 gridBgPosition;
};

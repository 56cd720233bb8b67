#pragma once
// A fixed piece above the floor of a cell: ice over a candy (6 - 8), a
// brick filling the cell (9 - 11), a bar on one edge (31 - 34) or a cake
// box (29). It knows its layers and its looks after each hit; when it is
// hit is the board rules' call. Its type is 0 once the last layer is gone.
#include "engine/nodes/Sprite.h"
#include "node/BoardTypes.h"

class Element : public engine::Sprite {
 public:
  static engine::RefPtr<Element> create(int row, int col, MapType type);
  bool initElement(int cellRow, int cellCol, MapType type);

  // One hit; a bar takes two (the first only cracks it).
  void doRemoveAction();
  // Several layers at once.
  void doRemoveAction(int layers);
  void playRemoveEffect();

  int getElementCount() const;
  GoalType getGoalType() const;
  const engine::Vec2& getElementPosition() const { return elementPosition; }
  bool getIsIntact() const { return isIntact; }

  virtual int getRow() const { return row; }
  virtual void setRow(int r) { row = r; }
  virtual int getCol() const { return col; }
  virtual void setCol(int c) { col = c; }
  virtual MapType getElementType() const { return elementType; }
  virtual void setElementType(MapType t) { elementType = t; }
  virtual bool getIgnoreCheck() const { return ignoreCheck; }
  virtual void setIgnoreCheck(bool v) { ignoreCheck = v; }

  static constexpr int kBarTag = 100;

 private:
  void setLayerPicture();

  int row = 0;
  int col = 0;
  MapType elementType = MAP_NONE;
  bool ignoreCheck = false;
  bool isIntact = false;
  engine::Vec2 elementPosition;
};

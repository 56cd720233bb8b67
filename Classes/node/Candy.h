#pragma once
// The movable piece of one board cell: a plain or special candy, a colour
// candy, a cake, a dessert, a merge piece or a place holder. It keeps the
// flags with which the match rules mark it during a move, the layers of
// ice, brick and dessert that belong to its cell, and the path of its next
// fall; it plays its own animations. When those happen is the rules' call.
//
// Its picture is "game/candy.ccbi", read with the candy as owner; the
// file binds "mCandySprite", "mCandyParent" and "mBlinkSprite" and may
// carry the timelines "s1", "wait" and "fall".
#include <functional>
#include <string>
#include <vector>

#include "engine/io/LayoutBinding.h"
#include "engine/io/TimelineManager.h"
#include "engine/nodes/Sprite.h"
#include "node/BoardGeometry.h"
#include "node/BoardTypes.h"

class Candy : public engine::Sprite, public engine::MemberAssigner {
 public:
  static engine::RefPtr<Candy> createCandy(int row, int col, CandyType type);
  // The tile decides the piece; `drawn` serves tiles that ask for a random colour.
  static engine::RefPtr<Candy> createCandy(int row, int col, MapType tile, CandyType drawn);
  bool initCandy(int row, int col, CandyType type);
  // The candy's picture and body alone: a candy of no cell and no type yet,
  // as a stock keeps them ready for the refill.
  static engine::RefPtr<Candy> createBlank();
  // What createCandy(row, col, type) makes, from a blank; null stays null.
  static engine::RefPtr<Candy> createCandy(engine::RefPtr<Candy> blank, int row, int col, CandyType type);

  // The map-tile tables, under the names the board builder uses.
  static CandyType convertType(MapType tile);

  // Value classes.
  bool isCandy() const { return ::isCandy(candyType); }
  bool isCake() const { return ::isCake(candyType); }
  bool isDessert() const { return ::isDessert(candyType); }
  bool isCanDropItem(bool) const { return canFallAndSwap(candyType); }
  bool isCanSwapItem() const { return canFallAndSwap(candyType); }
  bool isColor() const { return colorType == CANDY_COLOR; }
  bool colorIsCandy() const { return ::isCandy(colorType); }
  bool isLightningMode() const { return isLightning(comboMode); }
  bool isPropsCandy() const { return comboMode != COMBO_NONE || candyType == CANDY_COLOR; }
  GoalType getGoalType() const;

  int getRow() const { return row; }
  int getCol() const { return col; }
  void setRowAndCol(int row, int col);
  void setRow(int row);
  void setCol(int col);
  CandyType getCandyType() const { return candyType; }
  void setCandyType(CandyType type) { candyType = type; }
  void changeCandyType(CandyType type);
  CandyType getColorType() const { return colorType; }
  void setColorType(CandyType type) { colorType = type; }
  const engine::Vec2& getCandyPosition() const { return candyPosition; }
  void setCandyPosition(const engine::Vec2& p) { candyPosition = p; }

  bool getIsRemoveItem() const { return isRemoveItem; }
  void setIsRemoveItem(bool v) { isRemoveItem = v; }
  bool getIsNeedHeti() const { return isNeedHeti; }
  void setIsNeedHeti(bool v) { isNeedHeti = v; }
  bool getIsHetiItem() const { return isHetiItem; }
  void setIsHetiItem(bool v) { isHetiItem = v; }
  bool getIsNeedRemove() const { return isNeedRemove; }
  bool getIsRemoveAction() const { return isRemoveAction; }
  void setIsRemoveAction(bool v) { isRemoveAction = v; }
  RemoveMode getRemoveMode() const { return removeMode; }
  void setRemoveMode(RemoveMode m) { removeMode = m; }
  bool getIgnoreCombo() const { return ignoreCombo; }
  void setIgnoreCombo(bool v) { ignoreCombo = v; }
  bool getComboPlaying() const { return comboPlaying; }
  void setComboPlaying(bool v) { comboPlaying = v; }
  bool getIgnoreComboAction() const { return ignoreComboAction; }
  void setIgnoreComboAction(bool v) { ignoreComboAction = v; }
  bool getIgnoreCheck() const { return ignoreCheck; }
  void setIgnoreCheck(bool v) { ignoreCheck = v; }
  ComboMode getComboMode() const { return comboMode; }
  void setComboMode(ComboMode mode);
  ComboMode getComboAction() const { return comboAction; }
  void setComboAction(ComboMode m) { comboAction = m; }
  bool getIsNewAddDrop() const { return isNewAddDrop; }
  void setIsNewAddDrop(bool v) { isNewAddDrop = v; }
  bool getIsBrickHold() const { return isBrickHold; }
  void setIsBrickHold(bool v) { isBrickHold = v; }
  bool getIsBrickUnlockAction() const { return isBrickUnlockAction; }
  void setIsBrickUnlockAction(bool v) { isBrickUnlockAction = v; }
  int getBrickUnlockCount() const { return brickUnlockCount; }
  void setBrickUnlockCount(int n) { brickUnlockCount = n; }
  bool getIsIceLocked() const { return isIceLocked; }
  void setIsIceLocked(bool v) { isIceLocked = v; }
  bool getIsIceUnlockAction() const { return isIceUnlockAction; }
  void setIsIceUnlockAction(bool v) { isIceUnlockAction = v; }
  int getIceUnlockCount() const { return iceUnlockCount; }
  void setIceUnlockCount(int n) { iceUnlockCount = n; }
  bool getIsDessertUnlockAction() const { return isDessertUnlockAction; }
  void setIsDessertUnlockAction(bool v) { isDessertUnlockAction = v; }
  int getDessertUnlockCount() const { return dessertUnlockCount; }
  void setDessertUnlockCount(int n) { dessertUnlockCount = n; }
  bool getIsBubbleCandy() const { return isBubbleCandy; }
  void setIsBubbleCandy(bool v);
  const std::vector<BoardPos>& getDropPoints() const { return dropPoints; }
  void setDropPoints(const std::vector<BoardPos>& points) { dropPoints = points; }
  const BoardPos& getHetiPoints() const { return hetiPoints; }
  void setHetiPoints(const BoardPos& p) { hetiPoints = p; }

  // The match rules mark a removal through this one door, so that the
  // three flags always change together.
  void markNeedRemove(RemoveMode mode);
  void clearNeedRemove();

  void heti();
  void removeDessert(bool quiet);
  void removeDessert(int layers, bool quiet);

  void addDropPoint(const BoardPos& p) { dropPoints.push_back(p); }
  void drop();
  void dropOp(float);
  void playFallMove();
  void playHetiAction(std::function<void(engine::Node*)> callback);
  void doTipAction();
  void showBombFire();
  void stopBombFire();
  void playBombBlink();
  void playRemoveEffect();

  engine::Sprite* getCandySprite() const { return mCandySprite.get(); }
  engine::Sprite* getBlinkSprite() const { return mBlinkSprite.get(); }
  engine::TimelineManager* getAnimationManager() const { return animationManager.get(); }

  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;

  // Layers still over the cell; the match rules read and write them directly.
  int brickLayerCount = 0;
  int iceLayerCount = 0;
  int dessertLayerCount = 0;

 private:
  bool initBody();
  void initPiece(int row, int col, CandyType type);
  void initCandySprite();
  void showSpecialPicture();
  void playTimeline(const char* name);

  int row = 0;
  int col = 0;
  CandyType candyType = CANDY_NONE;
  CandyType colorType = CANDY_NONE;
  engine::Vec2 candyPosition;
  bool isRemoveItem = false;
  bool isNeedHeti = false;
  bool isHetiItem = false;
  bool isNeedRemove = false;
  bool isRemoveAction = false;
  RemoveMode removeMode = REMOVE_NONE;
  bool ignoreCombo = false;
  bool comboPlaying = false;
  bool ignoreComboAction = false;
  bool ignoreCheck = false;
  ComboMode comboMode = COMBO_NONE;
  ComboMode comboAction = COMBO_NONE;
  bool isNewAddDrop = false;
  bool isBrickHold = false;
  bool isBrickUnlockAction = false;
  int brickUnlockCount = 0;
  bool isIceLocked = false;
  bool isIceUnlockAction = false;
  int iceUnlockCount = 0;
  bool isDessertUnlockAction = false;
  int dessertUnlockCount = 0;
  bool isBubbleCandy = false;
  std::vector<BoardPos> dropPoints;
  BoardPos hetiPoints{0, 0};

  engine::RefPtr<engine::Sprite> mCandySprite;
  engine::RefPtr<engine::Node> mCandyParent;
  engine::RefPtr<engine::Sprite> mBlinkSprite;
  engine::RefPtr<engine::TimelineManager> animationManager;
};

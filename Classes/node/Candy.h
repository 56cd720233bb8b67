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
#include "node/CandyDrop.h"
#include "node/CandyLeave.h"
#include "node/CandyPictures.h"
#include "node/DropPath.h"
#include "node/NodeLooks.h"

class Candy final : public engine::Sprite, public engine::MemberAssigner {
 public:
  static engine::RefPtr<Candy> createCandy(int row, int col, CandyType type);
  // The tile decides the piece; `drawn` serves tiles that ask for a random colour.
  static engine::RefPtr<Candy> createCandy(int row, int col, MapType tile, CandyType drawn);
  bool initCandy(int row, int col, CandyType type);
  // The candy's picture and body alone: a candy of no cell and no type yet,
  // as the candy pool hands them to the refill.
  static engine::RefPtr<Candy> createBlank();
  // What createCandy(row, col, type) makes, from a blank; null stays null.
  static engine::RefPtr<Candy> createCandy(engine::RefPtr<Candy> blank, int row, int col, CandyType type);
  static engine::RefPtr<Candy> createCandy(engine::RefPtr<Candy> blank, int row, int col, MapType tile,
                                           CandyType drawn);
  // Makes this candy a blank again, as createBlank makes one, where it
  // stands, and hides it: its actions and timeline stopped, every node
  // looking as the file made it, every flag and count back to its start.
  // Its pictures table stays. A parked candy is nobody's piece; unpark()
  // shows it again for its next one.
  void park();
  void unpark();
  bool isParked() const { return parked; }
  // Pictures by type come from `table` from now on (null: by path).
  void usePictures(CandyPictures* table) { pictures = table; }

  // The map-tile tables, under the names the board builder uses.
  static CandyType convertType(MapType tile);

  // Value classes.
  bool isCandy() const { return ::isCandy(state.candyType); }
  bool isCake() const { return ::isCake(state.candyType); }
  bool isDessert() const { return ::isDessert(state.candyType); }
  bool isCanDropItem(bool) const { return canFallAndSwap(state.candyType); }
  bool isCanSwapItem() const { return canFallAndSwap(state.candyType); }
  bool isColor() const { return state.colorType == CANDY_COLOR; }
  bool colorIsCandy() const { return ::isCandy(state.colorType); }
  bool isLightningMode() const { return isLightning(state.comboMode); }
  bool isPropsCandy() const { return state.comboMode != COMBO_NONE || state.candyType == CANDY_COLOR; }
  GoalType getGoalType() const;

  int getRow() const { return state.row; }
  int getCol() const { return state.col; }
  void setRowAndCol(int row, int col);
  void setRow(int row);
  void setCol(int col);
  CandyType getCandyType() const { return state.candyType; }
  void setCandyType(CandyType type) { state.candyType = type; }
  void changeCandyType(CandyType type);
  CandyType getColorType() const { return state.colorType; }
  void setColorType(CandyType type) { state.colorType = type; }
  const engine::Vec2& getCandyPosition() const { return state.candyPosition; }
  void setCandyPosition(const engine::Vec2& p) { state.candyPosition = p; }

  bool getIsRemoveItem() const { return state.isRemoveItem; }
  void setIsRemoveItem(bool v) { state.isRemoveItem = v; }
  bool getIsNeedHeti() const { return state.isNeedHeti; }
  void setIsNeedHeti(bool v) { state.isNeedHeti = v; }
  bool getIsHetiItem() const { return state.isHetiItem; }
  void setIsHetiItem(bool v) { state.isHetiItem = v; }
  bool getIsNeedRemove() const { return state.isNeedRemove; }
  bool getIsRemoveAction() const { return state.isRemoveAction; }
  void setIsRemoveAction(bool v) { state.isRemoveAction = v; }
  RemoveMode getRemoveMode() const { return state.removeMode; }
  void setRemoveMode(RemoveMode m) { state.removeMode = m; }
  bool getIgnoreCombo() const { return state.ignoreCombo; }
  void setIgnoreCombo(bool v) { state.ignoreCombo = v; }
  bool getComboPlaying() const { return state.comboPlaying; }
  void setComboPlaying(bool v) { state.comboPlaying = v; }
  bool getIgnoreComboAction() const { return state.ignoreComboAction; }
  void setIgnoreComboAction(bool v) { state.ignoreComboAction = v; }
  bool getIgnoreCheck() const { return state.ignoreCheck; }
  void setIgnoreCheck(bool v) { state.ignoreCheck = v; }
  ComboMode getComboMode() const { return state.comboMode; }
  void setComboMode(ComboMode mode);
  ComboMode getComboAction() const { return state.comboAction; }
  void setComboAction(ComboMode m) { state.comboAction = m; }
  bool getIsNewAddDrop() const { return state.isNewAddDrop; }
  void setIsNewAddDrop(bool v) { state.isNewAddDrop = v; }
  bool getIsBrickHold() const { return state.isBrickHold; }
  void setIsBrickHold(bool v) { state.isBrickHold = v; }
  bool getIsBrickUnlockAction() const { return state.isBrickUnlockAction; }
  void setIsBrickUnlockAction(bool v) { state.isBrickUnlockAction = v; }
  int getBrickUnlockCount() const { return state.brickUnlockCount; }
  void setBrickUnlockCount(int n) { state.brickUnlockCount = n; }
  bool getIsIceLocked() const { return state.isIceLocked; }
  void setIsIceLocked(bool v) { state.isIceLocked = v; }
  bool getIsIceUnlockAction() const { return state.isIceUnlockAction; }
  void setIsIceUnlockAction(bool v) { state.isIceUnlockAction = v; }
  int getIceUnlockCount() const { return state.iceUnlockCount; }
  void setIceUnlockCount(int n) { state.iceUnlockCount = n; }
  bool getIsDessertUnlockAction() const { return state.isDessertUnlockAction; }
  void setIsDessertUnlockAction(bool v) { state.isDessertUnlockAction = v; }
  int getDessertUnlockCount() const { return state.dessertUnlockCount; }
  void setDessertUnlockCount(int n) { state.dessertUnlockCount = n; }
  bool getIsBubbleCandy() const { return state.isBubbleCandy; }
  void setIsBubbleCandy(bool v);
  const DropPath& getDropPoints() const { return dropPath; }
  void setDropPoints(const DropPath& points) { dropPath = points; }
  const BoardPos& getHetiPoints() const { return state.hetiPoints; }
  void setHetiPoints(const BoardPos& p) { state.hetiPoints = p; }

  // The match rules mark a removal through this one door, so that the
  // three flags always change together.
  void markNeedRemove(RemoveMode mode);
  void clearNeedRemove();

  void heti();
  void removeDessert(bool quiet);
  void removeDessert(int layers, bool quiet);

  void addDropPoint(const BoardPos& p) { dropPath.add(p); }
  // Shrinks away over `duration` seconds (or, `shrink` false, only waits as
  // long), then calls `end` with the candy; `tag` names the run.
  void leave(bool shrink, float duration, CandyLeave::End end, int tag = -1);
  // Falls along the drop points (see CandyDrop).
  void drop();
  void playFallMove();
  void playHetiAction(std::function<void(engine::Node*)> callback);
  void doTipAction();
  void showBombFire();
  void stopBombFire();
  void playBombBlink();
  void playRemoveEffect();

  // Whoever takes a part may change it: the next park then restores them all.
  engine::Sprite* getCandySprite() const { return touchParts(mCandySprite.get()); }
  engine::Sprite* getBlinkSprite() const { return touchParts(mBlinkSprite.get()); }
  // To look at only: a timeline runs on the parts through the candy's own plays.
  const engine::TimelineManager* getAnimationManager() const { return animationManager.get(); }

  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;

  // Layers still over the cell; the match rules read and write them directly.
  int brickLayerCount = 0;
  int iceLayerCount = 0;
  int dessertLayerCount = 0;

 private:
  friend class CandyDrop;

  // What the rules know of the piece: all of it goes back to these values
  // when a candy is recycled.
  struct State {
    int row = 0;
    int col = 0;
    CandyType candyType = CANDY_NONE;
    CandyType colorType = CANDY_NONE;
    engine::Vec2 candyPosition;
    RemoveMode removeMode = REMOVE_NONE;
    ComboMode comboMode = COMBO_NONE;
    ComboMode comboAction = COMBO_NONE;
    int brickUnlockCount = 0;
    int iceUnlockCount = 0;
    int dessertUnlockCount = 0;
    BoardPos hetiPoints{0, 0};
    bool isRemoveItem = false;
    bool isNeedHeti = false;
    bool isHetiItem = false;
    bool isNeedRemove = false;
    bool isRemoveAction = false;
    bool ignoreCombo = false;
    bool comboPlaying = false;
    bool ignoreComboAction = false;
    bool ignoreCheck = false;
    bool isNewAddDrop = false;
    bool isBrickHold = false;
    bool isBrickUnlockAction = false;
    bool isIceLocked = false;
    bool isIceUnlockAction = false;
    bool isDessertUnlockAction = false;
    bool isBubbleCandy = false;
  };

  bool initBody();
  void initPiece(int row, int col, CandyType type);
  void initCandySprite();
  void showSpecialPicture();
  void playTimeline(const char* name);
  // The picture of the candy sprite: by type alone (mode COMBO_NONE), as a
  // special, or its blink. False when the piece has none to show.
  bool setPicture(engine::Sprite* sprite, CandyPictures::Kind kind, int mode);

  template <typename Part>
  Part* touchParts(Part* part) const {
    partsTouched = true;
    return part;
  }

  State state;
  // Outside State: a recycled candy keeps the room of its path.
  DropPath dropPath;

  engine::RefPtr<engine::Sprite> mCandySprite;
  engine::RefPtr<engine::Node> mCandyParent;
  engine::RefPtr<engine::Sprite> mBlinkSprite;
  engine::RefPtr<engine::TimelineManager> animationManager;
  engine::RefPtr<CandyDrop> dropAction;    // the last drop, kept for the next
  engine::RefPtr<CandyLeave> leaveAction;  // the last leave, kept for the next
  engine::RefPtr<engine::Node> spareFuse;  // read with the candy for its first bomb
  engine::RefPtr<CandyPictures> pictures;

  bool parked = false;
  bool pictureStale = false;  // parked with the last piece's picture on the candy sprite
  // The candy's nodes as the file made them, for park().
  NodeLooks fileLooks;
  // Whether anything below the candy itself may differ from the file since
  // the last park: most candies only shrink, and parking them then looks
  // at the one node that changed. The candy sprite's picture is the next
  // piece's to paint and marks nothing.
  mutable bool partsTouched = false;
};

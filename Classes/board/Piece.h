#pragma once
// The piece of one board cell as the match rules see it: its type, its
// special, the colour a colour candy fires on, its ice, and the flags a
// chain pass marks it with. A piece of id 0 is no piece: the cell was
// emptied. Cells outside the board's shape hold a piece of no type.
#include <cstdint>

#include "node/BoardGeometry.h"
#include "node/BoardTypes.h"

struct Piece {
  uint32_t id = 0;  // tells a piece apart from a later one in the same cell
  CandyType type = CANDY_NONE;
  CandyType colorType = CANDY_NONE;
  ComboMode combo = COMBO_NONE;
  RemoveMode removeMode = REMOVE_NONE;
  int8_t iceLayers = 0;
  int8_t iceHits = 0;  // layers broken this pass
  bool iceLocked = false;
  bool iceHit = false;
  bool removeItem = false;  // a removal touches the cell this pass
  bool needRemove = false;  // the piece goes
  bool ignoreCheck = false;
  // Bricks and desserts: the placeholder's brick layers as marking counts
  // them, the dessert's layers, and the layers marking took this pass.
  int8_t brickLayers = 0;
  int8_t brickHits = 0;
  bool brickHold = false;
  int8_t dessertLayers = 0;
  int8_t dessertHits = 0;
  // Bubbles and merges.
  bool bubble = false;       // the candy sits in a bubble
  bool mergeTarget = false;  // a merge piece that grows one stage this pass
  int8_t mergeInto = -1;     // the cell a merge piece slides into this pass, -1 if none
  // Specials that wait for the board to settle before they go off.
  bool ignoreCombo = false;   // the second bomb of a pair: nothing marks it meanwhile
  bool comboPlaying = false;  // made by a colour candy's sweep

  bool present() const { return id != 0; }
  bool isCandy() const { return ::isCandy(type); }
  bool canMove() const { return canFallAndSwap(type); }
  bool colorIsCandy() const { return ::isCandy(colorType); }
  bool isSpecial() const { return combo != COMBO_NONE || type == CANDY_COLOR; }
  bool isMerging() const { return mergeTarget || mergeInto >= 0; }
  void markNeedRemove(RemoveMode mode) {
    needRemove = removeItem = true;
    removeMode = mode;
  }
};

#pragma once
// The board's numeric vocabulary. The values are data: map-file tile ids,
// catalogue task types and keys of saved prop tables, so they never change
// and stay plain 32-bit integers that other code stores and compares as such.
#include <cstdint>

// The kind of piece standing in a cell.
enum CandyType : int32_t {
  CANDY_NONE = 0,
  CANDY_1 = 1,
  CANDY_2 = 2,
  CANDY_3 = 3,
  CANDY_4 = 4,
  CANDY_5 = 5,
  CANDY_6 = 6,
  CANDY_COLOR = 7,
  CANDY_CAKE = 8,
  CANDY_DESSERT_1 = 9,
  CANDY_DESSERT_2 = 10,
  CANDY_DESSERT_3 = 11,
  CANDY_BARFIX_1 = 12,
  CANDY_BARFIX_2 = 13,
  CANDY_BARFIX_3 = 14,
  CANDY_BRICK_HOLD = 15,
};

// Tile ids of the level maps (one tile set, first tile 1; 5, 23 and 24 unused).
enum MapType : int32_t {
  MAP_NONE = 0,
  MAP_CELL = 1,
  MAP_BG_1 = 2,
  MAP_BG_2 = 3,
  MAP_BG_3 = 4,
  MAP_ICE_1 = 6,
  MAP_ICE_2 = 7,
  MAP_ICE_3 = 8,
  MAP_BRICK_1 = 9,
  MAP_BRICK_2 = 10,
  MAP_BRICK_3 = 11,
  MAP_CAKE = 12,
  MAP_CANDY_6 = 13,
  MAP_CANDY_5 = 14,
  MAP_CANDY_4 = 15,
  MAP_CANDY_3 = 16,
  MAP_CANDY_2 = 17,
  MAP_CANDY_1 = 18,
  MAP_DESSERT_1 = 19,
  MAP_DESSERT_2 = 20,
  MAP_DESSERT_3 = 21,
  MAP_BUBBLE = 22,
  MAP_LIGHTNING_H = 25,
  MAP_LIGHTNING_V = 26,
  MAP_BOMB = 27,
  MAP_COLOR = 28,
  MAP_CAKE_BOX = 29,
  MAP_JAM = 30,
  MAP_ZHUZI_RIGHT = 31,
  MAP_ZHUZI_BOTTOM = 32,
  MAP_ZHUZI_TOP = 33,
  MAP_ZHUZI_LEFT = 34,
  MAP_BARFIX_1 = 35,
  MAP_BARFIX_2 = 36,
};

// The special mode a candy carries.
enum ComboMode : int32_t {
  COMBO_NONE = 0,
  COMBO_LIGHTNING_H = 1,
  COMBO_LIGHTNING_V = 2,
  COMBO_BOMB = 3,
  COMBO_COLOR = 4,
};

// Task types of the level catalogue (16 - 99 unused).
enum GoalType : int32_t {
  GOAL_NONE = 0,
  GOAL_CANDY_1 = 1,
  GOAL_CANDY_2 = 2,
  GOAL_CANDY_3 = 3,
  GOAL_CANDY_4 = 4,
  GOAL_CANDY_5 = 5,
  GOAL_CANDY_6 = 6,
  GOAL_MAP_BG = 7,
  GOAL_BRICK = 8,
  GOAL_DESSERT = 9,
  GOAL_ICE = 10,
  GOAL_CAKE = 11,
  GOAL_BUBBLE = 12,
  GOAL_ZHUZI = 13,
  GOAL_BARFIX = 14,
  GOAL_JAM = 15,
  GOAL_LIGHTNING = 100,
  GOAL_BOMB = 101,
  GOAL_COLOR = 102,
  GOAL_COMBO_LIGHTNING = 103,
  GOAL_COMBO_LIGHTNING_BOMB = 104,
};

// The props; also the keys of the saved prop tables.
enum ToolType : int32_t {
  TOOL_NONE = 0,
  TOOL_HAMMER = 1,
  TOOL_COLUMN = 2,
  TOOL_ROW = 3,
  TOOL_BOMB = 4,
  TOOL_COLOR = 5,
};

enum RemoveMode : int32_t {
  REMOVE_NONE = 0,
  // A matched chain or a special's blast: also hits neighbouring bricks, desserts and bars.
  REMOVE_CHAIN = 1,
  // A prop or a swap of two specials: hits only the cell itself.
  REMOVE_DIRECT = 2,
};

enum SlideDirection : int32_t {
  SLIDE_NONE = 0,
  SLIDE_LEFT = 1,
  SLIDE_RIGHT = 2,
  SLIDE_UP = 3,
  SLIDE_DOWN = 4,
};

// Value classes the match rules test over and over.
constexpr bool isCandy(int type) { return type >= CANDY_1 && type <= CANDY_COLOR; }
constexpr bool isPlainColor(int type) { return type >= CANDY_1 && type <= CANDY_6; }
constexpr bool canFallAndSwap(int type) { return type != CANDY_NONE && type != CANDY_BRICK_HOLD; }
constexpr bool isCake(int type) { return type == CANDY_CAKE; }
constexpr bool isDessert(int type) { return type >= CANDY_DESSERT_1 && type <= CANDY_DESSERT_3; }
constexpr bool isBarfix(int type) { return type >= CANDY_BARFIX_1 && type <= CANDY_BARFIX_3; }
constexpr bool isLightning(int mode) { return mode == COMBO_LIGHTNING_H || mode == COMBO_LIGHTNING_V; }

// A hit on a dessert peels one layer: 11 -> 10 -> 9 -> gone; other types stay.
constexpr CandyType dessertAfterHit(int type) {
  if (type == CANDY_DESSERT_1) return CANDY_NONE;
  return isDessert(type) ? CandyType(type - 1) : CandyType(type);
}
// A merge steps 12 -> 13 -> 14 and stays at 14; a merge onto anything else starts at 12.
constexpr CandyType barfixAfterMerge(int type) {
  if (type == CANDY_BARFIX_1 || type == CANDY_BARFIX_2) return CandyType(type + 1);
  return type == CANDY_BARFIX_3 ? CANDY_BARFIX_3 : CANDY_BARFIX_1;
}

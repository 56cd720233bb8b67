/*
 * Sorts piece types into the goals they count for, with GOAL_NONE for the rest.
 */
#include "node/PieceGoals.h"

GoalType goalOfCandyType(int candyType) {
  // Plain colours share their numbers with the candy goals, so a cast is enough.
  if (isPlainColor(candyType)) return GoalType(candyType);
  if (isCake(candyType)) return GOAL_CAKE;
  if (isDessert(candyType)) return GOAL_DESSERT;
  // Earlier barfix stages count for nothing.
  if (candyType == CANDY_BARFIX_3) return GOAL_BARFIX;
  return GOAL_NONE;
}

GoalType goalOfElementType(int mapType) {
  if (mapType >= MAP_ICE_1 && mapType <= MAP_ICE_3) return GOAL_ICE;
  if (mapType >= MAP_BRICK_1 && mapType <= MAP_BRICK_3) return GOAL_BRICK;
  if (mapType >= MAP_ZHUZI_RIGHT && mapType <= MAP_ZHUZI_LEFT) return GOAL_ZHUZI;
  return GOAL_NONE;
}

GoalType goalOfGridBgType(int mapType) { return mapType >= MAP_BG_1 && mapType <= MAP_BG_3 ? GOAL_MAP_BG : GOAL_NONE; }

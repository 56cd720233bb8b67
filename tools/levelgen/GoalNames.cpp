/*
 * Maps a goal number to a short fixed label for printed output. The labels are static strings, so
 * callers need not free them.
 */
#include "GoalNames.h"

#include "node/BoardTypes.h"

namespace levelgen {

const char* goalName(int type) {
  static const char* const colours[] = {"yellow", "red", "brown", "purple", "blue", "green"};
  // Indexing with type - 1 relies on the candy goals being numbered 1 to 6 in the order of the
  // names above.
  if (type >= GOAL_CANDY_1 && type <= GOAL_CANDY_6) return colours[type - 1];
  switch (type) {
    case GOAL_MAP_BG: return "floor";
    case GOAL_BRICK: return "brick";
    case GOAL_DESSERT: return "dessert";
    case GOAL_ICE: return "ice";
    case GOAL_CAKE: return "cake";
    case GOAL_BUBBLE: return "bubble";
    case GOAL_ZHUZI: return "bar";
    case GOAL_BARFIX: return "merge";
    case GOAL_JAM: return "jam";
    case GOAL_LIGHTNING: return "lightning";
    case GOAL_BOMB: return "bomb";
    case GOAL_COLOR: return "colour";
    case GOAL_COMBO_LIGHTNING: return "stripe+stripe";
    case GOAL_COMBO_LIGHTNING_BOMB: return "stripe+bomb";
    default: return "?";
  }
}

}  // namespace levelgen

/*
 * Maps a goal kind to its large and small image paths. Candy goals build the path from their own
 * number, while the others are looked up in a fixed table. Both lookups take a plain int, and a
 * value that matches neither way yields empty text.
 */
#include "node/GoalPictures.h"

namespace {

struct GoalPictureEntry {
  GoalType goal;
  const char* large;
  const char* small;
};

// Candy goals 1 - 6 follow a pattern and are built below.
constexpr GoalPictureEntry kGoalPictures[] = {
    {GOAL_MAP_BG, "grid/map_bg1.png", "grid/map_bg_t.png"},
    {GOAL_BRICK, "grid/brick1.png", "grid/brick_t.png"},
    {GOAL_DESSERT, "game/dessert_1.png", "game/dessert_t.png"},
    {GOAL_ICE, "grid/ice1.png", "grid/ice_t.png"},
    {GOAL_CAKE, "game/cake.png", "game/cake_t.png"},
    {GOAL_BUBBLE, "game/bubble.png", "game/bubble_t.png"},
    {GOAL_ZHUZI, "game/zhuzi.png", "game/zhuzi_t.png"},
    {GOAL_BARFIX, "game/barfix3.png", "game/barfix_t.png"},
    {GOAL_JAM, "game/jam.png", "game/jam_t.png"},
    {GOAL_LIGHTNING, "game/lightning.png", "game/lightning_t.png"},
    {GOAL_BOMB, "game/candy3_3.png", "game/bomb_t.png"},
    {GOAL_COLOR, "game/candy7.png", "game/color_t.png"},
    {GOAL_COMBO_LIGHTNING, "game/combo1.png", "game/combo1_t.png"},
    {GOAL_COMBO_LIGHTNING_BOMB, "game/combo2.png", "game/combo2_t.png"},
};

bool isCandyGoal(int goalType) { return goalType >= GOAL_CANDY_1 && goalType <= GOAL_CANDY_6; }

// A linear scan over a handful of rows; null means the goal has no row, and both callers check for
// it.
const GoalPictureEntry* find(int goalType) {
  for (const auto& entry : kGoalPictures)
    if (entry.goal == goalType) return &entry;
  return nullptr;
}

}  // namespace

std::string goalLargePicture(int goalType) {
  // The goal number is also the picture number: goal 3 gives game/candy3.png here and
  // game/candy3_t.png in the small version.
  if (isCandyGoal(goalType)) return "game/candy" + std::to_string(goalType) + ".png";
  const auto* entry = find(goalType);
  return entry ? entry->large : "";
}

std::string goalSmallPicture(int goalType) {
  if (isCandyGoal(goalType)) return "game/candy" + std::to_string(goalType) + "_t.png";
  const auto* entry = find(goalType);
  return entry ? entry->small : "";
}

bool hasWideGoalPicture(int goalType) {
  return goalType == GOAL_COMBO_LIGHTNING || goalType == GOAL_COMBO_LIGHTNING_BOMB;
}

// Filling the goal displays of the start panel, the play screen and the out-of-moves popup.
#include "data/DataHandle.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "node/GoalPictures.h"

namespace {

constexpr engine::Color3B kGoalDoneColor(28, 138, 10);
constexpr engine::Color3B kGoalOpenColor(218, 65, 109);

// The two combo goals have wider pictures; their texts move aside.
bool isComboGoal(int goalType) { return goalType == GOAL_COMBO_LIGHTNING || goalType == GOAL_COMBO_LIGHTNING_BOMB; }

// Looks up without inserting and gives null for a slot the caller did not supply. The helpers
// below accept null, so a panel may leave out nodes.
template <class Node>
Node* nodeOf(const std::map<int, engine::RefPtr<Node>>& nodes, int slot) {
  auto it = nodes.find(slot);
  return it == nodes.end() ? nullptr : it->second.get();
}

void hide(engine::Node* node) {
  if (node) node->setVisible(false);
}

void moveX(engine::Node* node, float x) {
  if (node) node->setPositionX(x);
}

void showPicture(engine::Sprite* sprite, const std::string& picture) {
  if (sprite) sprite->setTexture(picture);
}

void showText(engine::Label* label, const std::string& text) {
  if (label) label->setString(text);
}

// Used for slots whose goal is GOAL_NONE, so that a picture or count left from the layout does not
// show.
void hideSlot(const GoalInfo& goal) {
  hide(goal.goalSprite);
  hide(goal.countLabel);
}

std::string fraction(int done, int total) { return std::to_string(done) + "/" + std::to_string(total); }

}  // namespace

// Fills bare sprites and labels for a level and returns how many goals are shown. The sprite
// decides: a slot without one is skipped and not counted, even if the level has a goal there,
// while a missing label only loses its text.
int DataHandle::setGoalInfo(int level, const std::map<int, engine::RefPtr<engine::Sprite>>& sprites,
                            const std::map<int, engine::RefPtr<engine::Label>>& labels) const {
  const LevelInfo& info = getLevelInfo(level);
  int goals = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    engine::Sprite* sprite = nodeOf(sprites, slot);
    if (!sprite) continue;
    engine::Label* label = nodeOf(labels, slot);
    const int goal = info.taskType(slot);
    if (goal == GOAL_NONE) {
      hide(sprite);
      hide(label);
      continue;
    }
    showText(label, std::to_string(info.taskCount(slot)));
    showPicture(sprite, goalLargePicture(goal));
    // The x values for combo goals are absolute positions in the parent node, not offsets; the
    // labels of other goals stay where the layout put them.
    if (isComboGoal(goal)) moveX(label, 100);
    ++goals;
  }
  return goals;
}

// Besides filling the nodes, this stores type and needed count in each GoalInfo, which
// setGoalResultInfo reads later. It leaves finishCount alone.
int DataHandle::setGoalInfo(int level, std::map<int, GoalInfo>& goals) const {
  const LevelInfo& info = getLevelInfo(level);
  int count = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    // Indexing creates a missing entry, so the map holds all four slots afterwards, including
    // those without a goal.
    GoalInfo& goal = goals[slot];
    goal.goalType = info.taskType(slot);
    goal.goalCount = info.taskCount(slot);
    if (goal.goalType == GOAL_NONE) {
      hideSlot(goal);
      continue;
    }
    showText(goal.countLabel, std::to_string(goal.goalCount));
    showPicture(goal.goalSprite, goalSmallPicture(goal.goalType));
    if (isComboGoal(goal.goalType)) {
      moveX(goal.countLabel, 80);
      moveX(goal.doneMark, 80);
    }
    ++count;
  }
  return count;
}

// Works from the GoalInfo entries alone and takes no level, so the overload above must have filled
// their types and counts first. Slots missing from the map are skipped, not created.
int DataHandle::setGoalResultInfo(std::map<int, GoalInfo>& goals) const {
  int count = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    auto it = goals.find(slot);
    if (it == goals.end()) continue;
    GoalInfo& goal = it->second;
    if (goal.goalType == GOAL_NONE) {
      hideSlot(goal);
      continue;
    }
    // Progress past the target is capped in the text: 23 of 20 shows "20/20" in the done colour,
    // while 12 of 20 shows "12/20" in the open colour.
    const bool done = goal.finishCount >= goal.goalCount;
    showText(goal.countLabel, fraction(done ? goal.goalCount : goal.finishCount, goal.goalCount));
    if (goal.countLabel) goal.countLabel->setColor(done ? kGoalDoneColor : kGoalOpenColor);
    showPicture(goal.doneMark, done ? "ui/images/levelfail/gou.png" : "ui/images/levelfail/chacha.png");
    showPicture(goal.goalSprite, goalLargePicture(goal.goalType));
    if (isComboGoal(goal.goalType)) {
      moveX(goal.countLabel, 84);
      moveX(goal.doneMark, 200);
    }
    ++count;
  }
  return count;
}

/*
 * Shows how far the goals got when the moves ran out. Binding stores each slot node twice, as an
 * owning reference in its table and as a plain pointer in `goals`; initGoalInfos then fills in
 * kinds and counts, lets DataHandle draw them and arranges the sprites. It must therefore run
 * after the layout has been read.
 */
#include "layer/OutOfMoveLayer.h"

#include "app/MemberDisplay.h"
#include "app/NumberedMember.h"
#include "data/DataHandle.h"
#include "engine/io/BindMember.h"

namespace {

constexpr const char* kSource = "Classes/layer/OutOfMoveLayer";
constexpr int kSlots = 4;

}  // namespace

OutOfMoveLayer::OutOfMoveLayer() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    goalSprites[slot];
    goalLabels[slot];
    doneMarks[slot];
    goals[slot];
  }
}

bool OutOfMoveLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target != this) return false;
  if (name == "mCostGemsLabel") return engine::bindMember(node, name, mCostGemsLabel, kSource);
  // Relies on numberedMember giving 0 for "goalNum1" and "goalGou1", which also begin with "goal"
  // but are handled further down.
  if (int slot = numberedMember(name, "goal", kSlots)) {
    engine::bindMember(node, name, goalSprites[slot], kSource);
    goals[slot].goalSprite = goalSprites[slot].get();
    return true;
  }
  if (int slot = numberedMember(name, "goalNum", kSlots)) {
    engine::bindMember(node, name, goalLabels[slot], kSource);
    goals[slot].countLabel = goalLabels[slot].get();
    return true;
  }
  if (int slot = numberedMember(name, "goalGou", kSlots)) {
    engine::bindMember(node, name, doneMarks[slot], kSource);
    goals[slot].doneMark = doneMarks[slot].get();
    return true;
  }
  return false;
}

// Copies only kind and counts, because the node pointers in `goalTable` are the play screen's own.
// A slot missing there gets the defaults of an empty GoalInfo.
void OutOfMoveLayer::initGoalInfos(const std::map<int, GoalInfo>& goalTable) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto given = goalTable.find(slot);
    const GoalInfo empty;
    const GoalInfo& from = given == goalTable.end() ? empty : given->second;
    GoalInfo& goal = goals[slot];
    goal.goalType = from.goalType;
    goal.goalCount = from.goalCount;
    goal.finishCount = from.finishCount;
  }
  const int shown = DataHandle::getInstance()->setGoalResultInfo(goals);
  engine::Sprite* first = goals[1].goalSprite;
  engine::Sprite* second = goals[2].goalSprite;
  // Two goals share one height and a single goal is placed at (160, 112) and enlarged; with other
  // counts the layout's positions stay.
  if (shown == 2) {
    if (first) first->setPositionY(112);
    if (second) second->setPositionY(112);
  } else if (shown == 1 && first) {
    first->setPosition(160, 112);
    first->setScale(1.2f);
  }
  showText(mCostGemsLabel.get(), std::to_string(kMoveOfferGems));
}

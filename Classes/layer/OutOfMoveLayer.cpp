/*
 * Shows how far each goal got when the moves run out, with the price of the offer to go on.
 * Loading binds the sprites, labels and marks, and onNodeLoaded joins them by slot in goals.
 * initGoalInfos, which has to come after that, fills in the progress, has setGoalResultInfo draw
 * it and arranges the sprites by the number of goals shown.
 */
#include "layer/OutOfMoveLayer.h"

#include "app/BindingTables.h"
#include "app/MemberDisplay.h"
#include "app/NumberedMember.h"
#include "data/DataHandle.h"
#include "node/GoalPictures.h"

namespace {

constexpr const char* kSource = "Classes/layer/OutOfMoveLayer";
constexpr int kSlots = 4;
constexpr engine::Color3B kGoalDoneColor(28, 138, 10);
constexpr engine::Color3B kGoalOpenColor(218, 65, 109);

std::string fraction(int done, int total) { return std::to_string(done) + "/" + std::to_string(total); }

}  // namespace

OutOfMoveLayer::OutOfMoveLayer() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Indexing creates the entry, so the loops over goals meet all four slots even when the layout
    // binds fewer.
    goalSprites[slot];
    goalLabels[slot];
    doneMarks[slot];
    goals[slot];
  }
}

bool OutOfMoveLayer::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<OutOfMoveLayer> members(kSource,
                                                   {
                                                       member("mCostGemsLabel", &OutOfMoveLayer::mCostGemsLabel),
                                                       numberedMembers("goal", kSlots, &OutOfMoveLayer::goalSprites),
                                                       numberedMembers("goalNum", kSlots, &OutOfMoveLayer::goalLabels),
                                                       numberedMembers("goalGou", kSlots, &OutOfMoveLayer::doneMarks),
                                                   });
  return members.assign(this, target, name, node);
}

void OutOfMoveLayer::onNodeLoaded(engine::Node*, engine::LayoutReader*) {
  for (auto& [slot, goal] : goals) {
    // These are plain pointers; the maps filled by assignMember keep the nodes alive.
    goal.goalSprite = numberedEntry(goalSprites, slot);
    goal.countLabel = numberedEntry(goalLabels, slot);
    goal.doneMark = numberedEntry(doneMarks, slot);
  }
}

void OutOfMoveLayer::initGoalInfos(const std::map<int, GoalInfo>& goalTable) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto given = goalTable.find(slot);
    const GoalInfo empty;
    const GoalInfo& from = given == goalTable.end() ? empty : given->second;
    GoalInfo& goal = goals[slot];
    // Copied value by value, because assigning the whole GoalInfo would replace the node pointers
    // set by onNodeLoaded. A slot absent from the table takes the default values, so nothing stays
    // from an earlier call.
    goal.goalType = from.goalType;
    goal.goalCount = from.goalCount;
    goal.finishCount = from.finishCount;
  }
  const int shown = setGoalResultInfo();
  engine::Sprite* first = goals[1].goalSprite;
  engine::Sprite* second = goals[2].goalSprite;
  // Two goals share one line at height 112, and a single goal is centred on x 160 and enlarged.
  // Three or four keep the layout's places. The sprites moved are those of slots 1 and 2, so the
  // arrangement fits goals that fill the slots from 1.
  if (shown == 2) {
    if (first) first->setPositionY(112);
    if (second) second->setPositionY(112);
  } else if (shown == 1 && first) {
    first->setPosition(160, 112);
    first->setScale(1.2f);
  }
  showText(mCostGemsLabel.get(), std::to_string(kMoveOfferGems));
}

int OutOfMoveLayer::setGoalResultInfo() {
  int count = 0;
  for (auto& [slot, goal] : goals) {
    if (goal.goalType == GOAL_NONE) {
      setShown(goal.goalSprite, false);
      setShown(goal.countLabel, false);
      continue;
    }
    // Progress beyond the goal is cut to it: 12 of 10 reads "10/10" in the done colour, while 7 of
    // 10 reads "7/10" in the open one.
    const bool done = goal.finishCount >= goal.goalCount;
    showText(goal.countLabel, fraction(done ? goal.goalCount : goal.finishCount, goal.goalCount));
    if (goal.countLabel) goal.countLabel->setColor(done ? kGoalDoneColor : kGoalOpenColor);
    showPicture(goal.doneMark, done ? "ui/images/levelfail/gou.png" : "ui/images/levelfail/chacha.png");
    showPicture(goal.goalSprite, goalLargePicture(goal.goalType));
    if (hasWideGoalPicture(goal.goalType)) {
      // A wide picture needs more room, so the count and the mark get their own x positions.
      moveToX(goal.countLabel, 84);
      moveToX(goal.doneMark, 200);
    }
    ++count;
  }
  // The number of slots in use, from which initGoalInfos picks the arrangement.
  return count;
}

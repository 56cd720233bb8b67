// The turn loop: every frame it waits for the candies to come to rest,
// then either lets the board fall and refill or checks for chains. A check
// that finds nothing ends the move. Also the goal slots and the score.
#include <algorithm>

#include "data/DataHandle.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "layer/GamePlayLayer.h"

void GamePlayLayer::update(float) {
  if (needAnimationCheck_) needAnimationCheck_ = checkIsAnimationing();
  canTouch_ = !needAnimationCheck_ && boardOpenToSwaps();
  if (needAnimationCheck_ || outOfMoveOpen_ || levelCompleted_ || refreshing_ || resultOpen_ || superStarHint_ ||
      superStarStep_ || propPlaying_ || leavingLevel_)
    return;
  if (needFill_)
    fallAndRefill();
  else
    checkAndRemoveChain();
  // Touches come before the next frame: an ending the move has just
  // started (banner, result, offer) takes no swap, nor a move past the last.
  canTouch_ = canTouch_ && boardOpenToSwaps();
}

void GamePlayLayer::fallAndRefill() {
  fillVacancies();
  ++comboCount_;
  needFill_ = false;
  canTouch_ = false;  // a touch before the next frame would grab a falling candy
}

void GamePlayLayer::openToTouches() {
  needAnimationCheck_ = false;
  canTouch_ = boardOpenToSwaps();
}

// No swap the loop would not go on to play out: nothing but the board at
// rest may take one, not a banner, a reshuffle, the bonus or the level's end.
bool GamePlayLayer::boardOpenToSwaps() const {
  return !refreshing_ && !superStarHint_ && !superStarActive_ && !levelCompleted_ && !leavingLevel_ && !resultOpen_ &&
         !outOfMoveOpen_;
}

bool GamePlayLayer::checkIsAnimationing() const {
  for (Candy* candy : candyGrid)
    if (candy && candy->getNumberOfRunningActions() > 0) return true;
  return false;
}

void GamePlayLayer::endOfMove() {
  addPerformanceHint(comboCount_);
  if (comboCount_ > 0) reshuffleStuck_ = false;  // the board changed: a dead board is news again
  comboCount_ = 0;
  if (fireDeferredSpecial()) {
    canTouch_ = false;  // the special goes off in the next frame's pass
    return;
  }
  if (superStarActive_) {
    decideBonusStep();
    stopTipTimer();
    return;
  }
  decideMoveOutcome();
  startTipTimer();
}

bool GamePlayLayer::fireDeferredSpecial() {
  // One at a time, each followed by its own refill: rightmost column first, highest first.
  for (int col = colCount - 1; col >= 0; --col) {
    for (int row = rowCount - 1; row >= 0; --row) {
      Candy* candy = getCandyByRowCol(row, col);
      if (!candy || (!candy->getIgnoreCombo() && !candy->getComboPlaying())) continue;
      candy->setIgnoreCombo(false);
      markRemove(candy, false);
      return true;
    }
  }
  return false;
}

void GamePlayLayer::decideBonusStep() {
  if (superStarSkip_) {
    superStarSkip_ = false;  // what the last bonus step fired has just settled
    return;
  }
  if (playSuperStarTime()) return;
  if (stepCount_ < 1)
    superStarActive_ = false;
  else
    startSuperStarTime();
}

void GamePlayLayer::decideMoveOutcome() {
  const bool bonusLevel = DataHandle::getInstance()->getLevelInfo(levelId).isSuperStarTime == 1;
  // A level without the bonus plays all its moves: its goals count only at the end.
  if (bonusLevel || stepCount_ < 1) {
    const bool goalsReached = checkAccomplishGoals();
    if (goalsReached && stepCount_ > 0) {
      addSuperStarTimeHint();
      return;
    }
    if (goalsReached) {
      addLevelCompletedHint();
      return;
    }
    if (stepCount_ < 1) {
      openOutOfMoveLayer();
      return;
    }
  }
  if (!reshuffleStuck_ && !automaticallyTip(false)) addNoPossibleMoveHint();
}

void GamePlayLayer::updateStep(int n) {
  stepCount_ = n;
  if (mMovesLabel) mMovesLabel->setString(std::to_string(n));
}

void GamePlayLayer::costStep() { updateStep(stepCount_ - 1); }

void GamePlayLayer::updateScore(int s) {
  score_ = s;
  if (mScoreLabel) mScoreLabel->setString(std::to_string(s));
  updateStarBar();
}

void GamePlayLayer::readTargetSlots() {
  targetSlots.fill(0);
  for (const auto& [slot, goal] : goalInfos) {
    if (goal.goalType <= GOAL_NONE || goal.goalType >= int(targetSlots.size())) continue;
    int& first = targetSlots[size_t(goal.goalType)];
    if (!first) first = slot;
  }
}

int GamePlayLayer::isTarget(int goalType) const {
  // A level's goals are set once, when it starts; removals ask this per piece.
  if (goalType <= GOAL_NONE || goalType >= int(targetSlots.size())) return 0;
  return targetSlots[size_t(goalType)];
}

void GamePlayLayer::accomplishGoals(int goalType, bool deferDisplay, int amount) {
  if (!isTarget(goalType)) return;
  for (auto& [slot, goal] : goalInfos) {
    if (goal.goalType != goalType) continue;
    goal.finishCount += amount;
    if (!deferDisplay) refreshGoalSlot(goal, goal.finishCount);
  }
}

bool GamePlayLayer::checkAccomplishGoals() const {
  for (const auto& [slot, goal] : goalInfos)
    if (goal.goalType != GOAL_NONE && goal.finishCount < goal.goalCount) return false;
  return true;
}

int GamePlayLayer::getOverGoals(int goalType) const {
  const int slot = isTarget(goalType);
  if (!slot) return -1;
  const GoalInfo& goal = goalInfos.at(slot);
  return std::max(0, goal.goalCount - goal.finishCount);
}

// Goal pieces flying to their slots. The goal is counted when the piece
// leaves the board; the slot's display follows as each flight arrives.
#include <utility>

#include "app/AnimalAction.h"
#include "app/GameRandom.h"
#include "app/MusicDefine.h"
#include "app/ScreenFit.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "layer/GamePlayLayer.h"
#include "node/EffectLayout.h"

void GamePlayLayer::flyToGoal(engine::Node* piece, const engine::Vec2& worldStart, int zOrder, int slot,
                              float duration, float endScale, bool spin, bool withSound) {
  const engine::Vec2 start = convertToNodeSpace(worldStart);
  piece->setScale(getScaleWH());
  piece->setPosition(start);
  addChild(piece, zOrder);
  engine::Sprite* goalSprite = goalInfos[slot].goalSprite;
  engine::Vec2 end = start;
  if (goalSprite && goalSprite->getParent())
    end = convertToNodeSpace(goalSprite->getParent()->convertToWorldSpace(goalSprite->getPosition()));
  const float side = randomBelow(2) == 0 ? -200.0f : 200.0f;
  engine::BezierConfig curve{start + engine::Vec2(0, -100), start + engine::Vec2(side, -100), end};
  std::vector<engine::RefPtr<engine::FiniteTimeAction>> together;
  together.reserve(3);
  together.push_back(engine::BezierTo::create(duration, curve));
  together.push_back(engine::ScaleTo::create(duration, endScale));
  if (spin) together.push_back(engine::RotateBy::create(duration, 360));
  piece->runAction(engine::Sequence::create(engine::Spawn::create(std::move(together)), engine::CallFunc::create([this, slot, withSound] {
                                              showFlyArrival(slot, withSound);
                                            }),
                                            engine::RemoveSelf::create()));
}

void GamePlayLayer::refreshGoalSlot(GoalInfo& goal, int shown) {
  const bool done = shown >= goal.goalCount;
  if (goal.countLabel) {
    goal.countLabel->setVisible(!done);
    if (!done) goal.countLabel->setString(std::to_string(goal.goalCount - shown));
  }
  if (goal.doneMark && done) goal.doneMark->setVisible(true);
}

void GamePlayLayer::showFlyArrival(int slot, bool withSound) {
  if (withSound) MusicDefine::playEffect("music/candyAttack.mp3");
  GoalInfo& goal = goalInfos[slot];
  if (goal.goalSprite) {
    goal.goalSprite->runAction(AnimalAction::getShakeAction());
    if (engine::Node* holder = goal.goalSprite->getParent()) {
      if (auto burst = getPlayRewardEffect()) {
        burst->setPosition(goal.goalSprite->getPosition());
        holder->addChild(burst);
      }
    }
  }
  goal.flyCount += 1;
  refreshGoalSlot(goal, goal.flyCount);
}

engine::RefPtr<engine::Node> GamePlayLayer::getPlayRewardEffect() {
  engine::RefPtr<engine::Node> burst = readEffectLayout("ui/Public/star_reward.ccbi", nullptr);
  if (burst) burst->runAction(engine::Sequence::create(engine::DelayTime::create(0.33f), engine::RemoveSelf::create()));
  return burst;
}

void GamePlayLayer::playFlyCandy(Candy* candy) {
  const int slot = isTarget(candy->getGoalType());
  if (!slot) return;
  flyDuration += 0.1f;
  if (auto copy = stocks->newCandy(0, 0, candy->getCandyType()))
    flyToGoal(copy, boardNode->convertToWorldSpace(candy->getPosition()), 1, slot, flyDuration, 0.8f, true, true);
  if (!candy->getIsNeedRemove()) return;
  candy->setLocalZOrder(7);
  candy->setIsRemoveAction(true);
  candy->setVisible(false);
  freeCellLater(candy);
}

void GamePlayLayer::playDessertAction(int row, int col) {
  const int slot = isTarget(GOAL_DESSERT);
  Candy* dessert = getCandyByRowCol(row, col);
  if (!slot || !dessert) return;
  if (auto piece = Candy::createCandy(0, 0, CANDY_DESSERT_1))
    flyToGoal(piece, boardNode->convertToWorldSpace(dessert->getPosition()), 2, slot, 1.2f, 0.8f, false, false);
}

void GamePlayLayer::playBubbleAction(int row, int col) {
  const int slot = isTarget(GOAL_BUBBLE);
  Candy* candy = getCandyByRowCol(row, col);
  if (!slot || !candy) return;
  MusicDefine::playEffect("music/bubble.mp3");
  auto bubble = engine::Sprite::create("game/bubble.png");
  flyToGoal(bubble, boardNode->convertToWorldSpace(candy->getPosition()), 2, slot, 2.0f, 0.5f, false, false);
}

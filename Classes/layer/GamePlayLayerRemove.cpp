// The removal pass: marks become removals. Cell by cell it damages what the
// removal touches, counts goals, scores, and starts the removal animations
// and the specials' explosion effects. Cells are freed only when their
// animation ends, so the turn loop's wait for idle candies covers them.
#include <algorithm>
#include <typeinfo>

#include "app/MusicDefine.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "layer/GamePlayLayer.h"
#include "node/EffectLayout.h"

namespace {

constexpr float kLeaveTime = 0.33f;

const char* cascadeSound(int cascades) {
  switch (cascades) {
    case 0: return "music/candy.mp3";
    case 1: return "music/lianxiao1.mp3";
    case 2: return "music/lianxiao2.mp3";
    case 3: return "music/lianxiao3.mp3";
    default: return "music/lianxiao4.mp3";
  }
}

}  // namespace

bool GamePlayLayer::removeCandy() {
  needAnimationCheck_ = true;
  flyDuration = 1.1f;
  if (rowCount * colCount < 1) return false;
  bool removed = false;
  const bool bubbleGoal = isTarget(GOAL_BUBBLE);  // a level's goals stay as it started
  // Nothing in the pass makes a dessert, so most boards skip asking each
  // cleared cell's neighbours for one.
  const bool anyDessert =
      std::any_of(candyGrid.begin(), candyGrid.end(), [](const Candy* c) { return c && c->isDessert(); });
  for (int index = 0; index < rowCount * colCount; ++index) {
    Candy* c = candyAt(index);
    if (!c) continue;
    const int row = c->getRow(), col = c->getCol();
    // A prop's sweep runs passes while earlier pieces still leave: those
    // are scored and animated once, by the pass that started their removal.
    const bool leaving = c->getIsRemoveAction();
    if (c->getIsRemoveItem()) {
      if (c->getIsRemoveAction() || c->getIgnoreCombo()) continue;
      c->setIsRemoveItem(false);
      removeMapBg(row, col);
      if (c->getRemoveMode() != REMOVE_DIRECT) {
        removeBrick(row, col, false);
        if (anyDessert) removeDessert(row, col, false);
        removeZhuZi(row, col);
      }
      const GoalType goal = c->getGoalType();
      if (isTarget(goal)) {
        accomplishGoals(goal, true, 1);
        playFlyCandy(c);
      }
      if (bubbleGoal && c->getIsBubbleCandy()) {
        if (!c->getIsNeedRemove()) c->setIsBubbleCandy(false);
        playBubbleAction(row, col);
        accomplishGoals(GOAL_BUBBLE, true, 1);
      }
    }
    if (c->getIsBrickUnlockAction()) removeBrick(row, col, true);
    if (c->getIsDessertUnlockAction()) removeDessert(row, col, true);
    if (c->getIsIceUnlockAction()) {
      removeIce(row, col);
      c->setIsIceUnlockAction(false);
      c->setIceUnlockCount(0);
    }
    if (c->getIsNeedRemove() && !leaving) {
      needFill_ = true;
      if (!c->getIgnoreComboAction()) playSpecialEffect(c, c->getComboMode());
      explodeCandy(c);
      if (c->getComboMode() == COMBO_BOMB)
        accomplishGoals(GOAL_BOMB, false, 1);
      else if (c->isLightningMode())
        accomplishGoals(GOAL_LIGHTNING, false, 1);
      else if (c->getCandyType() == CANDY_COLOR)
        accomplishGoals(GOAL_COLOR, false, 1);
      removed = true;
    }
    if (c->getComboAction() != COMBO_NONE && !c->getIgnoreComboAction()) {
      // A special turned into a new one while it was being removed: its old blast shows now.
      const ComboMode old = c->getComboAction();
      c->setComboAction(COMBO_NONE);
      playSpecialEffect(c, old);
    }
    if (c->getComboMode() == COMBO_COLOR) {
      c->setComboMode(COMBO_NONE);
      c->changeCandyType(CANDY_COLOR);
    }
    if (c->isCake() && removeCake(row, col)) needFill_ = true;
  }
  if (!removed) return false;
  // Once for the whole pass: the label and the star bar are drawn only after it.
  updateScore(score_);
  MusicDefine::playEffect(cascadeSound(comboCount_));
  return true;
}

void GamePlayLayer::playSpecialEffect(Candy* candy, ComboMode mode) {
  if (mode == COMBO_LIGHTNING_H) explodeSpecialH(candy);
  if (mode == COMBO_LIGHTNING_V) explodeSpecialV(candy);
  if (mode == COMBO_BOMB) explodeBomb(candy->getPosition());
}

void GamePlayLayer::explodeCandy(Candy* candy) {
  if (candy->colorIsCandy()) MusicDefine::playEffect("music/daoju_tongse.mp3");
  const int points = 100 * (comboCount_ + 1);
  score_ += points;
  addScoreHint(candy, points);
  if (isTarget(candy->getGoalType())) return;  // its collect flight takes it off the board

  candy->setIsRemoveAction(true);
  candy->leave(true, kLeaveTime, [this](engine::Node* node) { actionEndCallback(node); });
  stocks->sparkles().start(candy->getPosition());
  stocks->puffs().start(candy->getPosition());
}

void GamePlayLayer::freeCellLater(Candy* candy) {
  // A piece can be finished twice in one pass (a dessert by a neighbour and by a blast).
  constexpr int kFreeCellTag = 0x46524545;
  if (candy->getActionByTag(kFreeCellTag)) return;
  candy->leave(
      false, kLeaveTime, [this](engine::Node* node) { actionEndCallback(node); }, kFreeCellTag);
}

void GamePlayLayer::actionEndCallback(engine::Node* node) {
  // Candy is final: its type alone tells, cheaper than a cast's search.
  if (!node || typeid(*node) != typeid(Candy)) return;
  auto* candy = static_cast<Candy*>(node);
  if (candy->isParked()) return;  // it left already
  if (getCandyByRowCol(candy->getRow(), candy->getCol()) == candy)
    setCandyAt(candy->getRow(), candy->getCol(), nullptr);
  // Only a piece the board still shows is recycled, and not the swapped
  // pair: that is told apart by identity until the next touch.
  const bool recycle = candy->getParent() == boardNode.get() && candy != swapCandyA.get() && candy != swapCandyB.get();
  if (recycle)
    candyPool->park(candy);
  else
    candy->removeFromParent();
}

engine::Vec2 GamePlayLayer::boardToLayer(const engine::Vec2& boardPoint) const {
  return toLayerSpace(boardNode.get(), boardPoint);
}

engine::Vec2 GamePlayLayer::toLayerSpace(const engine::Node* holder, engine::Vec2 point) const {
  // Nothing moves the board or its holders while a frame's removal pass
  // runs: the board's pieces of one update share one walk up, applied step
  // by step as the walk would.
  if (holder && holder == boardNode.get()) {
    const uint64_t update = engine::Director::getInstance()->getScheduler()->getUpdateCount();
    if (boardSteps.update != update) {
      boardSteps.update = update;
      boardSteps.count = 0;
      const engine::Node* node = holder;
      for (; node && node != this && boardSteps.count < boardSteps.steps.size(); node = node->getParent())
        boardSteps.steps[boardSteps.count++] = node->getNodeToParentTransform();
      if (node != this) boardSteps.count = 0;
    }
    if (boardSteps.count > 0) {
      for (size_t i = 0; i < boardSteps.count; ++i) point = boardSteps.steps[i].apply(point);
      return point;
    }
  }
  // Up the short way to this layer; a node elsewhere goes through the world.
  engine::Vec2 up = point;
  const engine::Node* node = holder;
  for (; node && node != this; node = node->getParent()) up = node->getNodeToParentTransform().apply(up);
  if (node) return up;
  return convertToNodeSpace(holder ? holder->convertToWorldSpace(point) : point);
}

void GamePlayLayer::addBeam(Candy* candy, LightningBeam beam) {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 at = boardToLayer(candy->getPosition());
  const bool across = beam == LightningBeam::Row || beam == LightningBeam::WideRow;
  const engine::Vec2 centre = across ? engine::Vec2(visible.width / 2, at.y) : engine::Vec2(at.x, visible.height / 2);
  if (engine::LayoutBatch* beams = stocks->beams(candy->getCandyType(), beam)) {
    // The newest beam draws over the others, as a node added for it would:
    // a pair's second colour crosses over the first.
    if (engine::Node* parent = beams->getParent()) parent->reorderChild(beams, beams->getLocalZOrder());
    beams->start(centre);
    return;
  }
  // Not a candy colour: the read names the missing file.
  addEffectLayout(PlayStocks::beamFile(candy->getCandyType(), beam), this, this, centre, PlayStocks::kEffectZ);
}

void GamePlayLayer::explodeSpecialH(Candy* candy) {
  MusicDefine::playEffect("music/candy_baozhao2.mp3");
  addBeam(candy, LightningBeam::Row);
}

void GamePlayLayer::explodeSpecialV(Candy* candy) {
  MusicDefine::playEffect("music/candy_baozhao2.mp3");
  addBeam(candy, LightningBeam::Column);
}

void GamePlayLayer::explodeBomb(const engine::Vec2& boardPoint) {
  MusicDefine::playEffect("music/candy_baozhao.mp3");
  for (const auto& blast : stocks->booms()) blast->start(boardPoint);
}

void GamePlayLayer::explodeSpecialThreeHV(Candy* candy, ComboMode mode) {
  MusicDefine::playEffect("music/candy_baozhao2.mp3");
  if (mode == COMBO_LIGHTNING_H)
    addBeam(candy, LightningBeam::WideRow);
  else if (mode == COMBO_LIGHTNING_V)
    addBeam(candy, LightningBeam::WideColumn);
}

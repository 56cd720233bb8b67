// The bonus phase of a level whose goals are met with moves to spare: the
// specials still on the board fire one by one, then every move left flies
// off the moves counter as a star that turns a candy into a line special.
#include "app/GameRandom.h"
#include "data/DataHandle.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "layer/GamePlayLayer.h"

namespace {

constexpr int kPointsPerMove = 1500;
constexpr int kFlyStarZ = 6;
constexpr float kStarGap = 0.15f;
constexpr float kStarFlight = 0.8f;

}  // namespace

void GamePlayLayer::addSuperStarTimeHint() {
  superStarHint_ = true;
  if (borderLayer) borderLayer->showBorderEffect();
  if (toolMaskLayer) toolMaskLayer->setVisible(true);
  // Without its banner the bonus still comes.
  if (!addCentredBanner("ui/SuperStarTime.ccbi")) addSuperStarTimeHintCallback(nullptr);
}

void GamePlayLayer::addSuperStarTimeHintCallback(engine::Node* banner) {
  if (banner) banner->removeFromParent();
  superStarHint_ = false;
  superStarActive_ = true;
  if (!playSuperStarTime()) startSuperStarTime();
}

bool GamePlayLayer::playSuperStarTime() {
  for (Candy* candy : candyGrid) {
    if (!candy) continue;
    const bool special = candy->getComboMode() != COMBO_NONE;
    if (!special && candy->getCandyType() != CANDY_COLOR) continue;
    if (!special) candy->setColorType(DataHandle::getInstance()->randomCandyType(levelId, {}));
    markRemove(candy, false);
    // A piece the marking cannot touch would be picked again and again.
    if (!candy->getIsNeedRemove() && !candy->getIsIceUnlockAction()) continue;
    superStarSkip_ = true;
    return true;
  }
  return false;
}

void GamePlayLayer::startSuperStarTime() {
  superStarStep_ = true;
  std::vector<int> cells;
  for (int index = 0; index < int(candyGrid.size()); ++index) {
    Candy* candy = candyAt(index);
    if (candy && candy->getCandyType() >= CANDY_1 && candy->getCandyType() <= CANDY_6 &&
        candy->getComboMode() == COMBO_NONE)
      cells.push_back(index);
  }
  score_ += kPointsPerMove * stepCount_;
  updateScore(score_);
  const int moves = stepCount_;
  if (cells.empty() || moves < 1) {
    // No candy takes a star and no arrival would end the step: the moves go at once.
    updateStep(0);
    playSuperStarTimeCallback();
    return;
  }
  engine::Vec2 from = convertToNodeSpace(engine::Vec2());
  if (mMovesLabel && mMovesLabel->getParent())
    from = convertToNodeSpace(mMovesLabel->getParent()->convertToWorldSpace(mMovesLabel->getPosition()));
  for (int i = 0; i < moves; ++i) {
    const int index = cells[size_t(randomBelow(int(cells.size())))];
    const bool last = i == moves - 1;
    Candy* candy = candyAt(index);
    const engine::Vec2 to = convertToNodeSpace(boardNode->convertToWorldSpace(candy->getPosition()));
    auto star = engine::Sprite::create("ui/images/play/removeFlyStar.png");
    star->setPosition(from);
    addChild(star, kFlyStarZ);
    star->runAction(engine::Sequence::create(
        engine::DelayTime::create(float(i) * kStarGap), engine::CallFunc::create([this] { costStep(); }),
        engine::MoveTo::create(kStarFlight, to), engine::CallFunc::create([this, index, last] {
          addCandyMark(index);
          if (last) playSuperStarTimeCallback();
        }),
        engine::RemoveSelf::create()));
  }
}

void GamePlayLayer::playSuperStarTimeCallback() { superStarStep_ = false; }

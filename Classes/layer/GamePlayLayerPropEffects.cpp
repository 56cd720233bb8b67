// The five props acting on the board. Each starts its effect, spends one
// prop and takes no move. The hammer strikes when its effect's timeline
// says so and leaves the rest to the turn loop; the row, column, bomb and
// colour props hold the turn loop (propPlaying) until their effect ends.
// The row and column props sweep their line progressively: a piece goes
// as soon as the effect's head has passed it.
#include "data/DataHandle.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/io/LayoutReader.h"
#include "engine/io/TimelineManager.h"
#include "engine/scene/Director.h"
#include "layer/GamePlayLayer.h"
#include "node/EffectLayout.h"

namespace {

constexpr int kEffectZ = 6;
constexpr const char* kEffectTimeline = "Default Timeline";
constexpr const char* kSweepSchedule = "propsAnimationCheck";

engine::TimelineManager* timelinesOf(engine::Node* effect) {
  return effect ? dynamic_cast<engine::TimelineManager*>(effect->getUserObject()) : nullptr;
}

// How long the effect plays; 0 without one, so the prop acts at once.
float effectLength(engine::Node* effect) {
  engine::TimelineManager* timelines = timelinesOf(effect);
  return timelines && timelines->hasTimeline(kEffectTimeline) ? timelines->getSequenceDuration(kEffectTimeline) : 0.0f;
}

engine::Vec2 worldPosition(const engine::Node* node) {
  return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

void GamePlayLayer::playPropsAction(ToolType tool) {
  switch (tool) {
    case TOOL_HAMMER: playHammerPropsAction(); break;
    case TOOL_COLUMN: playColumnPropsAction(); break;
    case TOOL_ROW: playRowPropsAction(); break;
    case TOOL_BOMB: playBombPropsAction(); break;
    case TOOL_COLOR: playColorPropsAction(); break;
    default: break;
  }
}

void GamePlayLayer::finishPropUse(ToolType tool) {
  toolSelected_ = false;
  DataHandle::getInstance()->spendToolCount(tool, 1);
  setToolShow(tool);
  // Arming stopped the hint timer; the prop used, hints come back.
  startTipTimer();
}

engine::Vec2 GamePlayLayer::propTargetInWorld() const {
  if (swapCandyA) return worldPosition(swapCandyA.get());
  return getMapBoxPosByRowCol(propRow, propCol);
}

engine::RefPtr<engine::Node> GamePlayLayer::readPropEffect(const char* file, const engine::Vec2& world) {
  // Not self-removing: the prop takes its effect away once it has acted.
  engine::LayoutReader reader;
  engine::RefPtr<engine::Node> effect = reader.readNodeGraphFromFile(file, this);
  if (!effect) return nullptr;
  effect->setPosition(convertToNodeSpace(world));
  addChild(effect, kEffectZ);
  engine::TimelineManager* timelines = timelinesOf(effect);
  if (timelines && timelines->getRunningSequenceName().empty() && timelines->hasTimeline(kEffectTimeline))
    timelines->runTimeline(kEffectTimeline);
  return effect;
}

void GamePlayLayer::afterPropEffect(const std::function<void()>& done) {
  propPlaying_ = true;
  runAction(engine::Sequence::create(engine::DelayTime::create(effectLength(propEffect.get())),
                                     engine::CallFunc::create(done)));
}

void GamePlayLayer::removePropEffect() {
  if (propEffect) propEffect->removeFromParent();
  propEffect = nullptr;
  propPlaying_ = false;
}

void GamePlayLayer::playHammerPropsAction() {
  const BoardPos target(propRow, propCol);
  engine::Node* effect =
      addEffectLayout("ui/ccbanim/daoju_chuiz.ccbi", this, this, convertToNodeSpace(propTargetInWorld()), kEffectZ);
  if (effect)
    hammerTargets[effect] = target;
  else
    hammerStrike(target);  // no effect to wait for: the prop still does its work
  finishPropUse(TOOL_HAMMER);
}

void GamePlayLayer::hammerPropsActionCallback(engine::Node* effect) {
  BoardPos target(propRow, propCol);
  auto it = hammerTargets.find(effect);
  if (it != hammerTargets.end()) {
    target = it->second;
    hammerTargets.erase(it);
  }
  hammerStrike(target);
}

void GamePlayLayer::hammerStrike(const BoardPos& cell) {
  const int row = cell.first, col = cell.second;
  Candy* piece = getCandyByRowCol(row, col);
  if (!piece) return;
  if (piece->isCandy()) {
    markRemove(piece, true);
  } else if (piece->isDessert()) {
    hitDessert(piece);
    removeDessert(row, col, true);
    if (piece->getCandyType() == CANDY_NONE) needFill_ = true;
  } else if (piece->getIsBrickHold()) {
    hitBrick(piece);
    if (removeBrick(row, col, true)) needFill_ = true;
  } else if (isBarfix(piece->getCandyType())) {
    markHeti(piece, BoardPos(0, 0), true);
  }
  // A freed cell is emptied by an animation's end: wait for it before the fill.
  needAnimationCheck_ = true;
}

void GamePlayLayer::playColumnPropsAction() { startLineProp(false); }

void GamePlayLayer::playRowPropsAction() { startLineProp(true); }

void GamePlayLayer::startLineProp(bool row) {
  const engine::Vec2 at = propTargetInWorld();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  propSweepsRow = row;
  propEffect = row ? readPropEffect("ui/ccbanim/daojushandianheng_0001.ccbi", engine::Vec2(visible.width / 2, at.y))
                   : readPropEffect("ui/ccbanim/daojushandianshu_0002.ccbi", engine::Vec2(at.x, visible.height / 2));
  schedule([this](float dt) { propsAnimationCheck(dt); }, 0.1f, kSweepSchedule);
  afterPropEffect([this] { finishLineProp(); });
  finishPropUse(row ? TOOL_ROW : TOOL_COLUMN);
}

void GamePlayLayer::propsAnimationCheck(float) {
  if (!propEffect) {
    unschedule(kSweepSchedule);
    return;
  }
  if (propEffect->getChildren().empty()) return;
  sweepLine(true, worldPosition(propEffect->getChildren().front().get()));
}

void GamePlayLayer::sweepLine(bool behindHeadOnly, const engine::Vec2& head) {
  const bool row = propSweepsRow;
  const int length = row ? colCount : rowCount;
  CellList line;
  for (int i = 0; i < length; ++i) line.add(row ? cellIndex(propRow, i) : cellIndex(i, propCol));
  const bool jam = areaHasJam(line);
  // The row sweep runs left to right, the column sweep bottom to top.
  auto passed = [&](const engine::Vec2& world) {
    return !behindHeadOnly || (row ? world.x < head.x : world.y < head.y);
  };
  for (int index : line) {
    const int r = index / colCount, c = index % colCount;
    Candy* p = candyAt(index);
    if (p && passed(worldPosition(p))) {
      const bool plain = p->isCandy() && !p->getIsNeedRemove() && !p->getIsRemoveAction() && !p->getIgnoreCheck();
      const bool layered = !p->getIgnoreCheck() && ((isBarfix(p->getCandyType()) && p->getIsIceLocked()) ||
                                                    p->getIsBrickHold() || p->isDessert());
      if (plain) {
        if (jam) addJam(r, c);
        // Behind the head a candy just goes; the final sweep hits the neighbours like a match.
        markRemove(p, behindHeadOnly);
        removeCandy();
      } else if (layered) {
        if (isBarfix(p->getCandyType()))
          markHeti(p, BoardPos(0, 0), true);
        else
          markRemove(p, false);
        removeCandy();
        p->setIgnoreCheck(true);
      }
    }
    if (passed(getMapBoxPosByRowCol(r, c))) {
      if (row)
        removeRowZhuZi(r, c, true);
      else
        removeColZhuZi(r, c, true);
    }
  }
}

void GamePlayLayer::finishLineProp() {
  sweepLine(false, engine::Vec2());
  cleanZhuZiCheck();
  unschedule(kSweepSchedule);
  removePropEffect();
}

void GamePlayLayer::playBombPropsAction() {
  engine::Vec2 at = propTargetInWorld();
  if (Candy* piece = swapCandyA.get(); piece && piece->getParent())  // the piece's lower edge
    at = piece->getParent()->convertToWorldSpace(piece->getPosition() -
                                                 engine::Vec2(0, piece->getContentSize().height / 2));
  propEffect = readPropEffect("ui/ccbanim/daoju_bomb.ccbi", at);
  afterPropEffect([this] {
    if (Candy* candy = getCandyByRowCol(propRow, propCol)) {
      // Whatever it was, it now blasts as a bomb.
      candy->setComboMode(COMBO_BOMB);
      markRemove(candy, true);
    }
    removePropEffect();
  });
  finishPropUse(TOOL_BOMB);
}

void GamePlayLayer::playColorPropsAction() {
  auto* director = engine::Director::getInstance();
  const engine::Vec2 middle = director->getVisibleOrigin() +
                              engine::Vec2(director->getVisibleSize().width / 2, director->getVisibleSize().height / 2);
  propEffect = readPropEffect("ui/ccbanim/daoju_tongse_.ccbi", middle);
  colorPropCandies.clear();
  if (Candy* target = getCandyByRowCol(propRow, propCol))
    for (Candy* candy : candyGrid)
      if (candy && candy->getCandyType() == target->getCandyType()) colorPropCandies.emplace_back(candy);
  afterPropEffect([this] {
    for (const auto& candy : colorPropCandies) markRemove(candy.get(), false);
    colorPropCandies.clear();
    removePropEffect();
  });
  finishPropUse(TOOL_COLOR);
}

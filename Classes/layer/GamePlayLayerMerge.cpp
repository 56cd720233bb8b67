// Merge pieces do not vanish when lined up: they slide into one cell and
// that piece grows one stage; a third-stage piece can fly to its goal.
#include "app/MusicDefine.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "layer/GamePlayLayer.h"

// Carries merge pieces from mark to growth. markHeti hits the ice and, unless iceOnly is set,
// notes the target cell; removeHeti then starts the slides, and hetiActionCallback grows the piece
// the others meet in. Pieces already marked or set to be ignored are skipped, so a marked piece
// keeps its first target.
void GamePlayLayer::markHeti(Candy* c, const BoardPos& target, bool iceOnly) {
  if (c->getIsNeedHeti() || c->getIgnoreCheck()) return;
  if (c->getIsIceLocked()) hitIce(c);
  if (iceOnly) return;
  c->setIsNeedHeti(true);
  c->setHetiPoints(target);
  mergeMarked_ = true;
}

bool GamePlayLayer::removeHeti() {
  bool started = false;
  for (Candy* candy : candyGrid) {
    if (!candy) continue;
    if (candy->getIsNeedHeti()) {
      needFill_ = true;
      candy->playHetiAction([this](engine::Node* node) { actionEndCallback(node); });
      started = true;
    } else if (candy->getIsHetiItem()) {
      needFill_ = true;
      candy->playHetiAction([this](engine::Node* node) { hetiActionCallback(node); });
      started = true;
    }
  }
  if (started) MusicDefine::playEffect("music/heti.mp3");
  return started;
}

void GamePlayLayer::hetiActionCallback(engine::Node* node) {
  auto* piece = dynamic_cast<Candy*>(node);
  if (!piece) return;
  piece->heti();
  // The piece has grown by now, so its new stage decides whether it flies to the goal; slot 0
  // means there is no such goal.
  const int slot = isTarget(GOAL_BARFIX);
  if (!slot || piece->getGoalType() != GOAL_BARFIX) return;
  accomplishGoals(GOAL_BARFIX, true, 1);
  flyCandyToGoal(piece->getCandyType(), piece->getPosition(), slot);
  piece->setLocalZOrder(7);
  piece->setIsRemoveAction(true);
  piece->setVisible(false);
  freeCellLater(piece);
}

/*
 * Builds each animation afresh as a sequence of absolute scale steps, so the node ends at scale 1
 * whatever scale it had before.
 */
#include "app/AnimalAction.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

using namespace engine;

// The callback runs after the four steps, 0.1 + 1/15 + 0.1 + 1/15, about a third of a second after
// the start.
RefPtr<FiniteTimeAction> AnimalAction::getButtonAction(std::function<void()> callback) {
  return Sequence::create(ScaleTo::create(0.1f, 0.6f, 1.4f), ScaleTo::create(1.0f / 15, 1.2f, 0.7f),
                          ScaleTo::create(0.1f, 0.89f, 1.1f), ScaleTo::create(1.0f / 15, 1.0f, 1.0f),
                          CallFunc::create(std::move(callback)));
}

RefPtr<FiniteTimeAction> AnimalAction::getShakeAction() {
  return Sequence::create(ScaleTo::create(0.167f, 1.15f), ScaleTo::create(0.167f, 1.0f));
}

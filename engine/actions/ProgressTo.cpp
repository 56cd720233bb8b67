/*
 * Blends linearly from the percentage found at the start to the end value, checking the node's
 * type at each step.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/nodes/ProgressTimer.h"

namespace engine {

RefPtr<ProgressTo> ProgressTo::create(float d, float percentage) {
  return RefPtr<ProgressTo>::adopt(new ProgressTo(d, percentage));
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (auto* timer = dynamic_cast<ProgressTimer*>(target)) start_ = timer->getPercentage();
}

void ProgressTo::update(float t) {
  // From 20 to 80, t = 0.25 sets 35.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(start_ + (end_ - start_) * t);
}

}  // namespace engine

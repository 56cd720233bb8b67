#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Frames of 1/60 s add up to slightly less than the decimal duration.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  float t = duration_ <= 0 ? 1.0f : float(std::min(1.0, elapsed_ / duration_));
  if (elapsed_ + kTimeEpsilon >= duration_) t = 1.0f;
  update(std::max(0.0f, t));
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeEpsilon >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float dt) {
  update(1.0f);
  done_ = true;
}

}  // namespace engine

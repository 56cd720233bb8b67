#include "node/CandyDrop.h"

#include <cmath>

#include "node/BoardGeometry.h"
#include "node/Candy.h"
#include "node/LinkStep.h"

namespace {
constexpr float kEaseRate = 2.0f;
}  // namespace

Candy* CandyDrop::candy() const { return static_cast<Candy*>(target_); }

void CandyDrop::startWithTarget(engine::Node* target) {
  Action::startWithTarget(target);
  begun_ = legStarted_ = done_ = false;
}

void CandyDrop::nextLeg() {
  Candy* falling = candy();
  DropPath& points = falling->dropPath;
  if (points.empty()) {
    done_ = true;
    falling->playFallMove();
    return;
  }
  const BoardPos next = points.front();
  points.popFront();
  end_ = cellCentre(next.first, next.second);
  // Timed like a free fall, leg by leg: a sideways leg takes no time.
  const float dy = std::fabs(falling->getPositionY() - end_.y);
  duration_ = 0.1f * std::sqrt(2.0f * dy / 30.0f);
  elapsed_ = 0;
  legStarted_ = false;
}

void CandyDrop::step(float dt) {
  if (!target_ || done_) return;
  if (!begun_) {
    begun_ = true;
    nextLeg();
    return;
  }
  if (!legStarted_) {
    legStarted_ = true;
    start_ = target_->getPosition();
    delta_ = end_ - start_;
  }
  elapsed_ += dt;
  const LinkStep now = stepLink(elapsed_, duration_);
  if (!now.finished) {
    // An eased move of a sequence, to the bit: the path is the one a chain of such moves takes.
    target_->setPosition(start_ + delta_ * (now.progress >= 1.0f ? 1.0f : std::pow(now.progress, kEaseRate)));
    return;
  }
  target_->setPosition(start_ + delta_ * 1.0f);
  nextLeg();
}

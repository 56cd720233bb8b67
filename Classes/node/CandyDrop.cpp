#include "node/CandyDrop.h"

#include <algorithm>
#include <cmath>

#include "node/BoardGeometry.h"
#include "node/Candy.h"

namespace {
// Frames of 1/60 s add up to slightly less than the decimal duration.
constexpr double kTimeEpsilon = 1e-6;
constexpr float kEaseRate = 2.0f;
}  // namespace

void CandyDrop::startWithTarget(engine::Node* target) {
  Action::startWithTarget(target);
  candy_ = static_cast<Candy*>(target);
  begun_ = legStarted_ = done_ = false;
}

void CandyDrop::nextLeg() {
  std::vector<BoardPos>& points = candy_->dropPoints;
  if (points.empty()) {
    done_ = true;
    candy_->playFallMove();
    return;
  }
  const BoardPos next = points.front();
  points.erase(points.begin());
  end_ = cellCentre(next.first, next.second);
  // Timed like a free fall, leg by leg: a sideways leg takes no time.
  const float dy = std::fabs(candy_->getPositionY() - end_.y);
  duration_ = 0.1f * std::sqrt(2.0f * dy / 30.0f);
  elapsed_ = 0;
  legStarted_ = false;
}

void CandyDrop::step(float dt) {
  if (!candy_ || done_) return;
  if (!begun_) {
    begun_ = true;
    nextLeg();
    return;
  }
  if (!legStarted_) {
    legStarted_ = true;
    start_ = candy_->getPosition();
    delta_ = end_ - start_;
  }
  // The arithmetic of an eased move in a sequence, to the bit, so that the
  // path is the one a chain of such moves takes.
  elapsed_ += dt;
  float t = duration_ <= 0 ? 1.0f : float(std::min(1.0, elapsed_ / duration_));
  if (elapsed_ + kTimeEpsilon >= duration_) t = 1.0f;
  t = std::max(0.0f, t);
  const double now = double(t) * duration_;
  if (t < 1.0f && now + kTimeEpsilon < duration_) {
    const float progress = float(now / duration_);
    candy_->setPosition(start_ + delta_ * (progress >= 1.0f ? 1.0f : std::pow(progress, kEaseRate)));
    return;
  }
  candy_->setPosition(start_ + delta_ * 1.0f);
  nextLeg();
}

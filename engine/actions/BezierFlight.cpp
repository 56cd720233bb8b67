#include "engine/actions/BezierFlight.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
// As the composite actions judge a child's end: frames of 1/60 s add up to
// slightly less than the decimal duration.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RefPtr<BezierFlight> BezierFlight::create(Landing landing) {
  return RefPtr<BezierFlight>::adopt(new BezierFlight(std::move(landing)));
}

void BezierFlight::aim(float duration, const BezierConfig& curve, float endScale, float degrees) {
  duration_ = duration;
  curve_ = curve;
  endScale_ = endScale;
  degrees_ = degrees;
}

void BezierFlight::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  begun_ = false;
  landed_ = false;
}

bool BezierFlight::isDone() const { return landed_ || ActionInterval::isDone(); }

void BezierFlight::update(float t) {
  if (!target_ || landed_) return;
  if (!begun_) {
    begun_ = true;
    start_ = target_->getPosition();
    relative_ = {curve_.controlPoint_1 - start_, curve_.controlPoint_2 - start_, curve_.endPosition - start_};
    startScaleX_ = target_->getScaleX();
    startScaleY_ = target_->getScaleY();
    startRotation_ = target_->getRotation();
  }
  const bool lands = t >= 1.0f || double(t) * duration_ + kTimeEpsilon >= double(duration_);
  place(lands ? 1.0f : t);
  if (!lands) return;
  landed_ = true;
  if (landing_) landing_(target_);
}

void BezierFlight::place(float t) {
  // Written as the curve, scale and turn actions compute them, so the
  // frames match theirs bit for bit.
  const float u = 1 - t;
  const Vec2 p = relative_.controlPoint_1 * (3 * u * u * t) + relative_.controlPoint_2 * (3 * u * t * t) +
                 relative_.endPosition * (t * t * t);
  target_->setPosition(start_ + p);
  target_->setScale(startScaleX_ + (endScale_ - startScaleX_) * t, startScaleY_ + (endScale_ - startScaleY_) * t);
  if (degrees_ != 0) target_->setRotation(startRotation_ + degrees_ * t);
}

}  // namespace engine

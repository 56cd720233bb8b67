/*
 * Shrinks a node away, or just waits, and then hands it to a callback. prepare() stores the
 * settings, startWithTarget() rewinds the clock, and step() asks stepLink how far the run is. A
 * finished run ignores further steps until it is started again.
 */
#include "node/CandyLeave.h"

#include "engine/actions/Easing.h"
#include "engine/scene/Node.h"
#include "node/LinkStep.h"

namespace {
float lerpToNothing(float from, float t) { return from + (0.0f - from) * t; }
}  // namespace

void CandyLeave::prepare(bool shrink, float duration, End end) {
  shrink_ = shrink;
  duration_ = duration;
  end_ = std::move(end);
}

void CandyLeave::startWithTarget(engine::Node* target) {
  Action::startWithTarget(target);
  begun_ = done_ = false;
  elapsed_ = 0;
}

void CandyLeave::step(float dt) {
  engine::Node* candy = target_;
  if (!candy || done_) return;
  if (!begun_) {
    begun_ = true;
    startX_ = candy->getScaleX();
    startY_ = candy->getScaleY();
  }
  elapsed_ += dt;
  const LinkStep now = stepLink(elapsed_, duration_);
  if (!now.finished) {
    if (shrink_) {
      const float eased = now.progress >= 1.0f ? 1.0f : engine::ease(engine::EaseCurve::BackIn, now.progress);
      candy->setScale(lerpToNothing(startX_, eased), lerpToNothing(startY_, eased));
    }
    return;
  }
  // Set before the callback, which may restart this object; set afterwards, it would mark the new
  // run as finished.
  done_ = true;
  if (shrink_) candy->setScale(lerpToNothing(startX_, 1.0f), lerpToNothing(startY_, 1.0f));
  // The end may stop this run and start the next: it goes last.
  if (end_) end_(candy);
}

/*
 * Timed changes to a node's position, scale, rotation, opacity, colour and visibility.
 * startWithTarget() reads the node's current state, and update(t) works out the new state from
 * that start and the fraction t, not from the previous frame, so uneven frame times add up no
 * error. MoveTo, RotateTo and BezierTo let their relative base class read the start, then express
 * their end relative to it and reuse its update(). ScaleBy goes the other way and turns its
 * factors into an end for ScaleTo.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Does not clamp t: a value outside 0..1, which the back easings produce, carries the result past
// a or b.
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

RefPtr<MoveBy> MoveBy::create(float d, const Vec2& delta) { return RefPtr<MoveBy>::adopt(new MoveBy(d, delta)); }
void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
void MoveBy::update(float t) {
  if (target_) target_->setPosition(start_ + delta_ * t);
}

RefPtr<MoveTo> MoveTo::create(float d, const Vec2& p) { return RefPtr<MoveTo>::adopt(new MoveTo(d, p)); }
void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Must follow the base call, which reads start_. From x = 10 to x = 30 the delta is 20, so t =
  // 0.5 gives 20.
  delta_ = end_ - start_;
}

RefPtr<ScaleTo> ScaleTo::create(float d, float s) { return RefPtr<ScaleTo>::adopt(new ScaleTo(d, s, s)); }
RefPtr<ScaleTo> ScaleTo::create(float d, float sx, float sy) { return RefPtr<ScaleTo>::adopt(new ScaleTo(d, sx, sy)); }
void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
  if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

RefPtr<ScaleBy> ScaleBy::create(float d, float sx, float sy) { return RefPtr<ScaleBy>::adopt(new ScaleBy(d, sx, sy)); }
void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Worked out anew at each start from the scale found then: a factor of 1.5 takes scale 2 to 3,
  // and running the action again takes 3 to 4.5.
  endX_ = startX_ * byX_;
  endY_ = startY_ * byY_;
}

RefPtr<RotateBy> RotateBy::create(float d, float deg) { return RefPtr<RotateBy>::adopt(new RotateBy(d, deg)); }
void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}
void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

RefPtr<RotateTo> RotateTo::create(float d, float deg) { return RefPtr<RotateTo>::adopt(new RotateTo(d, deg)); }
void RotateTo::startWithTarget(Node* target) {
  RotateBy::startWithTarget(target);
  // A plain difference, with no search for the shorter way round: from 350 to 10 the node turns by
  // -340 degrees.
  delta_ = end_ - start_;
}

RefPtr<BezierBy> BezierBy::create(float d, const BezierConfig& c) {
  return RefPtr<BezierBy>::adopt(new BezierBy(d, c));
}
void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
void BezierBy::update(float t) {
  if (!target_) return;
  float u = 1 - t;
  // A cubic Bezier curve whose first point is the zero offset, so its (1 - t)^3 term drops out. At
  // t = 0.5 the three weights are 0.375, 0.375 and 0.125.
  Vec2 p = config_.controlPoint_1 * (3 * u * u * t) + config_.controlPoint_2 * (3 * u * t * t) +
           config_.endPosition * (t * t * t);
  target_->setPosition(start_ + p);
}

RefPtr<BezierTo> BezierTo::create(float d, const BezierConfig& c) {
  return RefPtr<BezierTo>::adopt(new BezierTo(d, c));
}
void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  // The points as given stay untouched in absolute_, so a later start from another position
  // derives its offsets correctly.
  config_.controlPoint_1 = absolute_.controlPoint_1 - start_;
  config_.controlPoint_2 = absolute_.controlPoint_2 - start_;
  config_.endPosition = absolute_.endPosition - start_;
}

RefPtr<FadeTo> FadeTo::create(float d, uint8_t o) { return RefPtr<FadeTo>::adopt(new FadeTo(d, o)); }
void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}
void FadeTo::update(float t) {
  // Rounds to the nearest step where a bare cast would cut off the fraction: halfway from 0 to 255
  // is 127.5, which gives 128.
  if (target_) target_->setOpacity(uint8_t(std::lround(lerp(start_, end_, t))));
}

RefPtr<TintTo> TintTo::create(float d, const Color3B& c) { return RefPtr<TintTo>::adopt(new TintTo(d, c)); }
void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}
void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor(Color3B(uint8_t(std::lround(lerp(start_.r, end_.r, t))),
                            uint8_t(std::lround(lerp(start_.g, end_.g, t))),
                            uint8_t(std::lround(lerp(start_.b, end_.b, t)))));
}

RefPtr<DelayTime> DelayTime::create(float d) { return RefPtr<DelayTime>::adopt(new DelayTime(d)); }

RefPtr<Blink> Blink::create(float d, int n) { return RefPtr<Blink>::adopt(new Blink(d, n)); }
void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}
void Blink::update(float t) {
  if (!target_) return;
  // The end needs its own case: t = 1 falls on a slice boundary, where the formula below could
  // leave the visibility inverted.
  if (t >= 1.0f) {
    target_->setVisible(originalVisible_);
    return;
  }
  // A count of zero or less is taken as one blink, which keeps the division defined.
  float slice = 1.0f / float(times_ > 0 ? times_ : 1);
  float m = std::fmod(t, slice);
  // Each slice starts inverted and ends as the node was. With two blinks a slice is 0.5 long: t =
  // 0.1 shows the inverted state, t = 0.3 the original one.
  target_->setVisible(m > slice / 2 ? originalVisible_ : !originalVisible_);
}
void Blink::stop() {
  // A blink cut short may be in its inverted half, so the visibility is put back here as well,
  // ahead of the base stop().
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

}  // namespace engine

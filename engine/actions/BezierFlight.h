#pragma once
// A flight along a cubic Bezier curve that scales to a size and turns by
// an angle on the way, then calls its landing callback: the same frames as
// Sequence(Spawn(BezierTo, ScaleTo, RotateBy), CallFuncN) of one duration.
// Made once and aimed again for every flight, so a flight builds nothing.
// The start position, scale and rotation are the target's at its first
// step. The landing callback runs once, and may remove the target.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/actions/IntervalActions.h"

namespace engine {

class BezierFlight : public ActionInterval {
 public:
  using Landing = std::function<void(Node*)>;
  static RefPtr<BezierFlight> create(Landing landing);

  // Sets the next flight; call it before the action runs.
  void aim(float duration, const BezierConfig& curve, float endScale, float degrees);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  bool isDone() const override;

 private:
  explicit BezierFlight(Landing landing) : ActionInterval(0), landing_(std::move(landing)) {}
  void place(float t);

  Landing landing_;
  BezierConfig curve_;     // absolute, as aimed
  BezierConfig relative_;  // to start_, once begun
  Vec2 start_;
  float endScale_ = 1, startScaleX_ = 1, startScaleY_ = 1;
  float degrees_ = 0, startRotation_ = 0;
  bool begun_ = false;
  bool landed_ = false;
};

}  // namespace engine

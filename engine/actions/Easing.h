#pragma once
// Easing wrappers: they run the inner action with a remapped time.
#include "engine/actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  ActionInterval* getInnerAction() const { return inner_.get(); }

 protected:
  explicit ActionEase(ActionInterval* inner);
  virtual float ease(float t) const = 0;
  RefPtr<ActionInterval> inner_;
};

// t^rate.
class EaseIn : public ActionEase {
 public:
  static RefPtr<EaseIn> create(ActionInterval* inner, float rate);

 protected:
  float ease(float t) const override;

 private:
  EaseIn(ActionInterval* inner, float rate) : ActionEase(inner), rate_(rate) {}
  float rate_;
};

// t^(1/rate).
class EaseOut : public ActionEase {
 public:
  static RefPtr<EaseOut> create(ActionInterval* inner, float rate);

 protected:
  float ease(float t) const override;

 private:
  EaseOut(ActionInterval* inner, float rate) : ActionEase(inner), rate_(rate) {}
  float rate_;
};

// First half t^rate, second half mirrored.
class EaseInOut : public ActionEase {
 public:
  static RefPtr<EaseInOut> create(ActionInterval* inner, float rate);

 protected:
  float ease(float t) const override;

 private:
  EaseInOut(ActionInterval* inner, float rate) : ActionEase(inner), rate_(rate) {}
  float rate_;
};

// Pulls back before moving: t^2 ((s + 1) t - s), s = 1.70158.
class EaseBackIn : public ActionEase {
 public:
  static RefPtr<EaseBackIn> create(ActionInterval* inner);

 protected:
  float ease(float t) const override;

 private:
  using ActionEase::ActionEase;
};

// Overshoots, then settles.
class EaseBackOut : public ActionEase {
 public:
  static RefPtr<EaseBackOut> create(ActionInterval* inner);

 protected:
  float ease(float t) const override;

 private:
  using ActionEase::ActionEase;
};

// The easing curves by name, for layout timelines: "linear", "easeIn",
// "easeOut", "easeInOut" (rate 2), "backIn", "backOut", "bounceOut",
// "elasticOut", "sineInOut". Unknown names are linear.
float easeByName(const char* name, float t);
// The same curves, for keys that name theirs once when read and are
// eased every frame.
enum class EaseCurve { Linear, In, Out, InOut, BackIn, BackOut, BounceOut, ElasticOut, SineInOut };
EaseCurve easeCurveByName(const char* name);
float ease(EaseCurve curve, float t);

}  // namespace engine

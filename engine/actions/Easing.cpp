/*
 * Bends the progress of an interval action, so that what it wraps speeds up, slows down or
 * overshoots. ActionEase keeps the time itself: its update passes t through the subclass's ease
 * and hands the result to the inner action's update. The free functions at the end compute such
 * curves without an action, chosen by enum or by name.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr float kBack = 1.70158f;
constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at 1. At t = 1/2.75 the first gives 1, and the second gives 7.5625 *
// (0.5/2.75)^2 + 0.75 = 1 too; changing one offset alone makes the value jump.
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t) {
  // At t = 1 the formula gives about 1.0005, so the ends bypass it.
  if (t <= 0 || t >= 1) return t;
  const float period = 0.3f;
  return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

// Two mirrored halves meeting at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOut(float t, float rate) {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate);
  return 1.0f - 0.5f * std::pow(2 - t, rate);
}
}  // namespace

// Reads the duration from `inner` at once, so it must not be null; the create methods check first.
ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

// The end skips the curve, so rounding in pow cannot keep the inner action from its exact final
// state.
void ActionEase::update(float t) { inner_->update(t >= 1.0f ? 1.0f : ease(t)); }

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

RefPtr<EaseIn> EaseIn::create(ActionInterval* inner, float rate) {
  return inner ? RefPtr<EaseIn>::adopt(new EaseIn(inner, rate)) : nullptr;
}
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

RefPtr<EaseOut> EaseOut::create(ActionInterval* inner, float rate) {
  return inner ? RefPtr<EaseOut>::adopt(new EaseOut(inner, rate)) : nullptr;
}
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

RefPtr<EaseInOut> EaseInOut::create(ActionInterval* inner, float rate) {
  return inner ? RefPtr<EaseInOut>::adopt(new EaseInOut(inner, rate)) : nullptr;
}
float EaseInOut::ease(float t) const { return inOut(t, rate_); }

RefPtr<EaseBackIn> EaseBackIn::create(ActionInterval* inner) {
  return inner ? RefPtr<EaseBackIn>::adopt(new EaseBackIn(inner)) : nullptr;
}
// Negative early on: t = 0.5 gives about -0.088, so the inner action must accept values below 0.
float EaseBackIn::ease(float t) const { return t * t * ((kBack + 1) * t - kBack); }

RefPtr<EaseBackOut> EaseBackOut::create(ActionInterval* inner) {
  return inner ? RefPtr<EaseBackOut>::adopt(new EaseBackOut(inner)) : nullptr;
}
float EaseBackOut::ease(float t) const {
  t -= 1;
  return t * t * ((kBack + 1) * t + kBack) + 1;
}

EaseCurve easeCurveByName(const char* name) {
  struct Named {
    const char* name;
    EaseCurve curve;
  };
  static constexpr Named kCurves[] = {{"easeIn", EaseCurve::In},
                                      {"easeOut", EaseCurve::Out},
                                      {"easeInOut", EaseCurve::InOut},
                                      {"backIn", EaseCurve::BackIn},
                                      {"backOut", EaseCurve::BackOut},
                                      {"bounceOut", EaseCurve::BounceOut},
                                      {"elasticOut", EaseCurve::ElasticOut},
                                      {"sineInOut", EaseCurve::SineInOut}};
  // Null and unknown names fall back to linear; the match is case-sensitive.
  if (!name) return EaseCurve::Linear;
  for (const Named& named : kCurves)
    if (std::strcmp(name, named.name) == 0) return named.curve;
  return EaseCurve::Linear;
}

float ease(EaseCurve curve, float t) {
  switch (curve) {
    case EaseCurve::Linear: return t;
    case EaseCurve::In: return t * t;
    // Needs t >= 0, as the root of a negative number is NaN.
    case EaseCurve::Out: return std::sqrt(t);
    case EaseCurve::InOut: return inOut(t, 2);
    case EaseCurve::BackIn: return t * t * ((kBack + 1) * t - kBack);
    case EaseCurve::BackOut: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case EaseCurve::BounceOut: return bounceOut(t);
    case EaseCurve::ElasticOut: return elasticOut(t);
    case EaseCurve::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
  }
  return t;
}

float easeByName(const char* name, float t) { return ease(easeCurveByName(name), t); }

}  // namespace engine

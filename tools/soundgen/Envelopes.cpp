/*
 * Computes gain curves that callers multiply into their samples. `Adsr::at`, `strike` and
 * `smoothRamp` depend only on the time passed in, while `Strike` keeps a position and must be
 * called once per sample.
 */
#include "Envelopes.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace soundgen {
namespace {

float beforeRelease(const Adsr& e, double t) {
  if (t < e.attack) return static_cast<float>(t / e.attack);
  const double d = t - e.attack;
  // Reaches ~95 % of the way to sustain after `decay`.
  return e.sustain + (1.f - e.sustain) * static_cast<float>(std::exp(-3.0 * d / e.decay));
}

}  // namespace

float Adsr::at(double t, double held) const {
  if (t < 0) return 0.f;
  if (t < held) return beforeRelease(*this, t);
  // The release starts from the level actually reached: with attack 0.1 and held 0.05 that is 0.5,
  // so there is no jump.
  const float level = beforeRelease(*this, held);
  const double r = t - held;
  if (r >= release) return 0.f;
  // Cosine release: ends at exactly zero with zero slope, so no click.
  return level * static_cast<float>(0.5 + 0.5 * std::cos(M_PI * r / release));
}

float strike(double t, double attack, double tau) {
  if (t < 0) return 0.f;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / tau));
}

Strike::Strike(double attack, double tau)
    : attackSamples_(samplesFor(attack)), factor_(std::exp(-1.0 / (tau * kSampleRate))) {}

float Strike::next() {
  if (i_ < attackSamples_) return static_cast<float>(i_++) / attackSamples_;
  // The level is returned before it decays, so the first sample after the attack is exactly 1.
  const double v = level_;
  level_ *= factor_;
  return static_cast<float>(v);
}

float smoothRamp(double t, double from, double to) {
  if (t <= from) return 0.f;
  if (t >= to) return 1.f;
  // Equal `from` and `to` never get here, so there is no division by zero.
  const double x = (t - from) / (to - from);
  return static_cast<float>(x * x * (3.0 - 2.0 * x));
}

}  // namespace soundgen

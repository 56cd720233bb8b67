/*
 * One-pole and biquad filters that work sample by sample. Setting a cutoff replaces the
 * coefficients but keeps the past samples, so sweeps run on without a restart.
 */
#include "Filters.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace soundgen {
namespace {

// The upper limit stays below half the sample rate, where the formulas stop working.
double clampedHz(double hz) { return std::clamp(hz, 10.0, kSampleRate * 0.45); }

}  // namespace

void OnePoleLowpass::setCutoff(double hz) {
  a_ = static_cast<float>(1.0 - std::exp(-2.0 * M_PI * clampedHz(hz) / kSampleRate));
}

float OnePoleLowpass::process(float x) {
  y_ += a_ * (x - y_);
  return y_;
}

void OnePoleHighpass::setCutoff(double hz) { low_.setCutoff(hz); }

// What the lowpass removes is the high part, so both share one cutoff.
float OnePoleHighpass::process(float x) { return x - low_.process(x); }

void Biquad::set(Kind kind, double hz, double q) {
  const double w = 2.0 * M_PI * clampedHz(hz) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  double b0, b1, b2;
  switch (kind) {
    case Kind::Lowpass: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
    case Kind::Highpass: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
    case Kind::Bandpass:
    // Bandpass shares the default branch, so b0 to b2 are set on every path; its gain at the
    // centre is 1.
    default: b0 = alpha, b1 = 0, b2 = -alpha; break;
  }
  const double a0 = 1 + alpha;
  b0_ = static_cast<float>(b0 / a0);
  b1_ = static_cast<float>(b1 / a0);
  b2_ = static_cast<float>(b2 / a0);
  a1_ = static_cast<float>(-2 * c / a0);
  a2_ = static_cast<float>((1 - alpha) / a0);
}

float Biquad::process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value must move first, or x1_ would be overwritten before it is saved.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

}  // namespace soundgen

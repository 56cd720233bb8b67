#include "Oscillators.h"

#include <cmath>
#include <vector>

#include "Signal.h"

namespace soundgen {
namespace {

// Residual that smooths a unit step located at phase 0 over one sample.
double polyBlep(double t, double dt) {
  if (dt <= 0) return 0.0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// A table with linear interpolation: within 3e-7 of sin and much cheaper,
// which matters for the minute of music rendered in every build.
constexpr int kSineSize = 4096;
const std::vector<float> kSineTable = [] {
  std::vector<float> t(kSineSize + 1);
  for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / kSineSize));
  return t;
}();

}  // namespace

double Phasor::next(double hz) {
  const double p = phase_;
  increment_ = hz / kSampleRate;
  phase_ += increment_;
  if (phase_ >= 1.0 || phase_ < 0.0) phase_ -= std::floor(phase_);
  return p;
}

float sineAt(double phase) {
  const double x = (phase - std::floor(phase)) * kSineSize;
  const int i = static_cast<int>(x);
  const float frac = static_cast<float>(x - i);
  return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * frac;
}

float triangleAt(double phase) { return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase); }

float SoftSaw::next(double hz) {
  const double p = phasor_.next(hz);
  return static_cast<float>(2.0 * p - 1.0 - polyBlep(p, phasor_.increment()));
}

float SoftSquare::next(double hz) {
  const double p = phasor_.next(hz);
  const double dt = phasor_.increment();
  double v = p < 0.5 ? 1.0 : -1.0;
  v += polyBlep(p, dt);
  v -= polyBlep(std::fmod(p + 0.5, 1.0), dt);
  return static_cast<float>(v);
}

float Noise::next() { return uniform() * 2.f - 1.f; }

float Noise::uniform() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / 16777216.f;
}

}  // namespace soundgen

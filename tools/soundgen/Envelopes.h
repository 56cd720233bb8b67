#pragma once
// Amplitude shapes over time (seconds).
#include <cstddef>

namespace soundgen {

// Linear attack, exponential-ish decay to sustain, release after `held`.
struct Adsr {
  double attack;
  double decay;
  float sustain;
  double release;
  float at(double t, double held) const;
  double length(double held) const { return held + release; }
};

// A percussive shape: short linear rise, then exp(-t / tau).
float strike(double t, double attack, double tau);

// The same shape sample by sample, without an exp() per sample.
class Strike {
 public:
  Strike(double attack, double tau);
  float next();

 private:
  size_t attackSamples_;
  size_t i_ = 0;
  double level_ = 1.0;
  double factor_;
};

// 0..1 smooth ramp from `from` to `to` seconds (for fades and crossfades).
float smoothRamp(double t, double from, double to);

}  // namespace soundgen

#pragma once
// Phase accumulators and waveforms; frequencies may change every sample, so
// pitch sweeps and vibrato stay continuous.
#include <cstdint>

namespace soundgen {

class Phasor {
 public:
  explicit Phasor(double startPhase = 0.0) : phase_(startPhase) {}
  // The phase (0..1) of this sample; then advances by one sample at `hz`.
  double next(double hz);
  double increment() const { return increment_; }

 private:
  double phase_;
  double increment_ = 0.0;
};

float sineAt(double phase);
float triangleAt(double phase);

// Saw and square without the aliasing of naive ramps (polyBLEP corrections).
class SoftSaw {
 public:
  explicit SoftSaw(double startPhase = 0.0) : phasor_(startPhase) {}
  float next(double hz);

 private:
  Phasor phasor_;
};

class SoftSquare {
 public:
  float next(double hz);

 private:
  Phasor phasor_;
};

// White noise in -1..1 from a fixed seed, so every build cooks the same file.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
  float next();
  // Uniform in [0, 1).
  float uniform();

 private:
  uint32_t state_;
};

}  // namespace soundgen

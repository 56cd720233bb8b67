#pragma once
// Small filters; cutoffs may be changed per sample for sweeps.
namespace soundgen {

class OnePoleLowpass {
 public:
  void setCutoff(double hz);
  float process(float x);

 private:
  float a_ = 1.f;
  float y_ = 0.f;
};

class OnePoleHighpass {
 public:
  void setCutoff(double hz);
  float process(float x);

 private:
  OnePoleLowpass low_;
};

// Second-order sections after the well-known audio-EQ cookbook formulas.
class Biquad {
 public:
  enum class Kind { Lowpass, Highpass, Bandpass };
  void set(Kind kind, double hz, double q);
  float process(float x);

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen

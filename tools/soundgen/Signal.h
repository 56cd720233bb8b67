#pragma once
// Sample buffers and the arithmetic every recipe shares.
#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
  Mono left;
  Mono right;
};

inline size_t samplesFor(double seconds) { return seconds <= 0 ? 0 : static_cast<size_t>(seconds * kSampleRate + 0.5); }

inline double secondsAt(size_t sample) { return static_cast<double>(sample) / kSampleRate; }

double midiToHz(double midi);

// Adds `src` scaled by `gain` into `dst` from `atSeconds` on, growing `dst`.
void mixInto(Mono& dst, const Mono& src, double atSeconds, float gain = 1.f);
// Same, wrapping around the end of `dst` (a loop keeps its length).
void mixIntoLoop(Mono& dst, const Mono& src, size_t atSample, float gain = 1.f);
// Equal-power placement of a mono source: pan -1 left … +1 right.
void mixPanned(Stereo& dst, const Mono& src, float pan, float gain);

void scale(Mono& m, float gain);

}  // namespace soundgen

namespace soundgen {

// A buffer of `seconds` filled with f(t).
template <class F>
Mono generate(double seconds, F f) {
  Mono m(samplesFor(seconds));
  for (size_t i = 0; i < m.size(); ++i) m[i] = f(secondsAt(i));
  return m;
}

}  // namespace soundgen

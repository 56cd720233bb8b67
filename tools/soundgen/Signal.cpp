/*
 * Converts note numbers to frequencies and adds mono buffers into others at an offset, around a
 * loop or across two channels.
 */
#include "Signal.h"

#include <cmath>

namespace soundgen {

// Note 69 gives 440 Hz and twelve steps double it, so 81 gives 880.
double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void mixInto(Mono& dst, const Mono& src, double atSeconds, float gain) {
  const size_t at = samplesFor(atSeconds);
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void mixIntoLoop(Mono& dst, const Mono& src, size_t atSample, float gain) {
  // An empty loop would make the modulo below divide by zero.
  if (dst.empty()) return;
  size_t pos = atSample % dst.size();
  for (float s : src) {
    dst[pos] += s * gain;
    if (++pos == dst.size()) pos = 0;
  }
}

void mixPanned(Stereo& dst, const Mono& src, float pan, float gain) {
  // Pan maps to an angle from 0 to pi/2; the centre gives both sides about 0.707 of the gain.
  const float angle = (pan + 1.f) * static_cast<float>(M_PI) / 4.f;
  const float l = std::cos(angle) * gain, r = std::sin(angle) * gain;
  if (dst.left.size() < src.size()) dst.left.resize(src.size(), 0.f);
  if (dst.right.size() < src.size()) dst.right.resize(src.size(), 0.f);
  for (size_t i = 0; i < src.size(); ++i) {
    dst.left[i] += src[i] * l;
    dst.right[i] += src[i] * r;
  }
}

void scale(Mono& m, float gain) {
  for (float& s : m) s *= gain;
}

}  // namespace soundgen

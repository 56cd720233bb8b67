/*
 * Measures how loud a buffer is, scales it with a single gain and cuts its quiet end. Targets
 * arrive in decibels and become linear gains before they meet a measured peak or RMS. Both
 * normalisers first find the gain that reaches the loudness target, then lower it if the scaled
 * peak would pass the ceiling, so the ceiling wins.
 */
#include "Levels.h"

#include <algorithm>
#include <cmath>

#include "Envelopes.h"

namespace soundgen {
namespace {

// Returns a count, one past the last sample above the threshold, so it serves directly as a new
// size; 0 means none was above it.
size_t lastAudible(const Mono& m, float threshold) {
  for (size_t i = m.size(); i > 0; --i) {
    if (std::fabs(m[i - 1]) > threshold) return i;
  }
  return 0;
}

void fadeEnd(Mono& m, size_t samples) {
  samples = std::min(samples, m.size());
  for (size_t i = 0; i < samples; ++i) {
    const size_t at = m.size() - samples + i;
    m[at] *= 1.f - smoothRamp(static_cast<double>(i), 0.0, static_cast<double>(samples));
  }
}

}  // namespace

float dbToGain(float db) { return std::pow(10.f, db / 20.f); }
float gainToDb(float gain) { return 20.f * std::log10(std::max(gain, 1e-9f)); }

float peakOf(const Mono& m) {
  float peak = 0.f;
  for (float s : m) peak = std::max(peak, std::fabs(s));
  return peak;
}

float loudnessOf(const Mono& m) {
  const size_t window = std::min(m.size(), samplesFor(0.05));
  if (window == 0) return 0.f;
  double sum = 0.0;
  for (size_t i = 0; i < window; ++i) sum += m[i] * m[i];
  double best = sum;
  // Slides the window one sample at a time by adding the newest square and dropping the oldest, so
  // no window is summed afresh.
  for (size_t i = window; i < m.size(); ++i) {
    sum += m[i] * m[i] - m[i - window] * m[i - window];
    best = std::max(best, sum);
  }
  return static_cast<float>(std::sqrt(std::max(best, 0.0) / window));
}

void normaliseEffect(Mono& m, float loudnessDb, float peakCeilingDb) {
  const float loud = loudnessOf(m);
  if (loud <= 0.f) return;
  float gain = dbToGain(loudnessDb) / loud;
  const float peak = peakOf(m) * gain;
  // With a ceiling gain of 0.5 and a scaled peak of 0.8, the gain shrinks by 0.625 and the peak
  // lands on 0.5.
  if (peak > dbToGain(peakCeilingDb)) gain *= dbToGain(peakCeilingDb) / peak;
  scale(m, gain);
}

void normaliseMusic(Stereo& s, float rmsDb, float peakCeilingDb) {
  double sum = 0.0;
  for (float v : s.left) sum += v * v;
  for (float v : s.right) sum += v * v;
  const size_t n = s.left.size() + s.right.size();
  if (n == 0 || sum <= 0.0) return;
  const float rms = static_cast<float>(std::sqrt(sum / n));
  float gain = dbToGain(rmsDb) / rms;
  const float peak = std::max(peakOf(s.left), peakOf(s.right)) * gain;
  if (peak > dbToGain(peakCeilingDb)) gain *= dbToGain(peakCeilingDb) / peak;
  scale(s.left, gain);
  scale(s.right, gain);
}

void trimTail(Mono& m, float silenceDb) {
  // The threshold is relative to the buffer's own peak: -66 dB is about 0.0005 of it. The floor
  // keeps it above zero for silence.
  const float threshold = dbToGain(silenceDb) * std::max(peakOf(m), 1e-6f);
  m.resize(std::min(m.size(), lastAudible(m, threshold) + samplesFor(0.01)));
  fadeEnd(m, samplesFor(0.01));
}

void trimTail(Stereo& s, float silenceDb) {
  const float peak = std::max(peakOf(s.left), peakOf(s.right));
  const float threshold = dbToGain(silenceDb) * std::max(peak, 1e-6f);
  // Both channels share the later of the two ends, so a sound that rings on in one side is not cut
  // by the other.
  const size_t end = std::max(lastAudible(s.left, threshold), lastAudible(s.right, threshold)) + samplesFor(0.01);
  s.left.resize(std::min(s.left.size(), end));
  s.right.resize(std::min(s.right.size(), end));
  fadeEnd(s.left, samplesFor(0.01));
  fadeEnd(s.right, samplesFor(0.01));
}

}  // namespace soundgen

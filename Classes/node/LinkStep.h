#pragma once
// The clock of a sequence made of one timed link and instant ones after it
// (a move, then a call), to the bit: the pieces that stand in for such
// chains must start, ease and end on exactly the frames the chain would.
#include <algorithm>

struct LinkStep {
  bool finished;   // the link has ended, and the instant ones after it run now
  float progress;  // of the link, in [0, 1], while it has not ended
};

// `elapsed` is the time the sequence has run, `duration` the link's.
inline LinkStep stepLink(double elapsed, float duration) {
  // Frames of 1/60 s add up to slightly less than the decimal duration.
  constexpr double kTimeEpsilon = 1e-6;
  float t = duration <= 0 ? 1.0f : float(std::min(1.0, elapsed / duration));
  if (elapsed + kTimeEpsilon >= duration) t = 1.0f;
  t = std::max(0.0f, t);
  const double now = double(t) * duration;
  if (t < 1.0f && now + kTimeEpsilon < duration) return {false, float(now / duration)};
  return {true, 1.0f};
}

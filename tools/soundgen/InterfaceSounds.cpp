/*
 * Layers short gestures and voices into four mono effects: the first layer becomes the output, and
 * the rest are mixed in at a start time, some with a gain.
 */
#include "InterfaceSounds.h"

#include "Envelopes.h"
#include "Filters.h"
#include "Gestures.h"
#include "Oscillators.h"
#include "Voices.h"

namespace soundgen {
namespace {

// A soft square tone, for the arcade-flavoured coin.
Mono coinNote(double hz, double tau, double seconds) {
  SoftSquare osc;
  OnePoleLowpass tone;
  tone.setCutoff(3500);
  // Oscillator and filter keep their state between samples. The last 20 ms ramp to zero because a
  // note with `tau` equal to its length is still sounding when it ends.
  return generate(seconds, [&](double t) {
    return strike(t, 0.001, tau) * tone.process(osc.next(hz)) * (1.f - smoothRamp(t, seconds - 0.02, seconds));
  });
}

}  // namespace

Mono buttonClick() {
  Mono out = glide(700, 500, 0.01, 0.02, 0.07);
  mixInto(out, glide(1900, 1500, 0.01, 0.012, 0.05), 0, 0.5f);
  mixInto(out, noiseHit(201, Biquad::Kind::Highpass, 5000, 0.7, 0.0002, 0.002, 0.02), 0, 0.5f);
  return out;
}

Mono coinChime() {
  const double b5 = midiToHz(83), e6 = midiToHz(88);
  Mono out = coinNote(b5, 0.08, 0.08);
  // Starts 10 ms before the 0.08 s first note ends, so its fade hides the join.
  mixInto(out, coinNote(e6, 0.22, 0.45), 0.07);
  mixInto(out, glockenspiel(b5 * 2, 0.05, 0.3f), 0);
  mixInto(out, glockenspiel(e6 * 2, 0.05, 0.35f), 0.07);
  return out;
}

Mono swapWhoosh() {
  Mono out = whoosh(211, 500, 1800, 1.5, 0.16);
  mixInto(out, mallet(midiToHz(84), 0.05, 0.25f), 0.1);
  return out;
}

Mono swapBack() {
  Mono out = mallet(midiToHz(69), 0.1, 0.7f);           // A4
  mixInto(out, mallet(midiToHz(64), 0.1, 0.6f), 0.14);  // E4
  mixInto(out, whoosh(221, 1200, 600, 1.5, 0.3), 0, 0.5f);
  return out;
}

}  // namespace soundgen

/*
 * Builds reward effects by layering: each recipe renders a first sound, then mixes further ones in
 * at offsets given in seconds. mixInto grows the buffer, so a late layer may outlast the first
 * one. The offsets carry the timing, so changing the length or step of one layer usually means
 * moving those after it.
 */
#include "RewardSounds.h"

#include <cmath>

#include "Envelopes.h"
#include "Filters.h"
#include "Gestures.h"
#include "Oscillators.h"
#include "Voices.h"

namespace soundgen {
namespace {

// A small cartoon voice: a glide through two vowel formants.
Mono mew(double fromHz, double peakHz, double toHz, double seconds, double vibrato) {
  // Oscillator, vibrato and filters live outside the lambda because each carries state from one
  // sample to the next.
  SoftSaw source;
  Phasor lfo;
  Biquad first, second;
  first.set(Biquad::Kind::Bandpass, 1000, 3.0);
  second.set(Biquad::Kind::Bandpass, 2500, 4.0);
  return generate(seconds, [&](double t) {
    const double x = t / seconds;
    // Up to the peak in the first third, then down: "mi-aw".
    const double contour =
        x < 0.3 ? fromHz + (peakHz - fromHz) * (x / 0.3) : peakHz + (toHz - peakHz) * ((x - 0.3) / 0.7);
    // Vibrato is a fraction of the pitch, at 6 Hz: 0.01 around 950 Hz swings 9.5 Hz either way.
    // The phase is accumulated, so the moving pitch causes no jumps.
    const double hz = contour * (1.0 + vibrato * sineAt(lfo.next(6.0)));
    const float s = source.next(hz);
    const float env = smoothRamp(t, 0.0, 0.04) * (1.f - smoothRamp(t, seconds * 0.6, seconds));
    return env * (first.process(s) + 0.6f * second.process(s));
  });
}

}  // namespace

Mono starSparkle() {
  Mono out = sparkle(301, 7, 0.45, 96, 108, 0.7f);
  mixInto(out, fmBell(midiToHz(91), 0.1, 0.4f), 0);
  mixInto(out, whoosh(302, 4000, 10000, 0.7, 0.5), 0, 0.15f);
  return out;
}

Mono goalArrival() {
  Mono out = glide(900, 500, 0.02, 0.04, 0.12);
  scale(out, 0.5f);
  mixInto(out, glockenspiel(midiToHz(91), 0.05, 0.5f), 0.01);
  return out;
}

// Any grade other than 1, 2 or 3 gets the grandest version, including 0 and values above 4.
Mono praise(int grade) {
  Mono out;
  switch (grade) {
    case 1:  // C E G, then a high C
      out = arpeggio(mallet, {72, 76, 79}, 0.08, 0.1, 0.7f);
      // 0.24 is three steps of 0.08, so the high C falls where a fourth arpeggio note would. The
      // other grades place their chords the same way, such as 11 * 0.03 = 0.33 in the last.
      mixInto(out, glockenspiel(midiToHz(84), 0.1, 0.45f), 0.24);
      break;
    case 2:  // up to the octave, then E and G ringing together
      out = arpeggio(mallet, {72, 76, 79, 84}, 0.07, 0.1, 0.7f);
      mixInto(out, glockenspiel(midiToHz(88), 0.1, 0.4f), 0.28);
      mixInto(out, glockenspiel(midiToHz(91), 0.1, 0.35f), 0.28);
      mixInto(out, sparkle(311, 3, 0.2, 96, 108, 0.2f), 0.35);
      break;
    case 3:  // a step higher, on a soft horn
      out = arpeggio(brass, {74, 78, 81, 86}, 0.07, 0.12, 0.6f);
      mixInto(out, fmBell(midiToHz(86), 0.2, 0.4f), 0.28);
      mixInto(out, glockenspiel(midiToHz(93), 0.1, 0.35f), 0.3);
      mixInto(out, sparkle(312, 4, 0.3, 96, 108, 0.25f), 0.35);
      break;
    default: {  // a fast run up two octaves into a full chord
      out = arpeggio(glockenspiel, {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96}, 0.03, 0.05, 0.45f);
      for (int m : {72, 76, 79, 84}) mixInto(out, brass(midiToHz(m), 0.5, 0.45f), 0.33);
      mixInto(out, fmBell(midiToHz(96), 0.3, 0.35f), 0.33);
      mixInto(out, sparkle(313, 6, 0.5, 96, 110, 0.3f), 0.4);
      break;
    }
  }
  return out;
}

Mono resultStar() {
  Mono out = softKick(60, 0, 0.5f);
  mixInto(out, fmBell(midiToHz(84), 0.2, 0.6f), 0);
  mixInto(out, fmBell(midiToHz(91), 0.2, 0.36f), 0);
  mixInto(out, glockenspiel(midiToHz(100), 0.1, 0.4f), 0.02);
  mixInto(out, sparkle(321, 5, 0.4, 96, 108, 0.3f), 0.08);
  return out;
}

Mono firework() {
  // The whistle up...
  Phasor osc;
  Noise hiss(331);
  Mono out = generate(0.38, [&](double t) {
    // Rises by equal ratios in equal times, from 900 Hz to 2400 Hz. Halfway, at 0.19 s, it is near
    // 1470 Hz, not the 1650 Hz of a straight line.
    const double hz = 900 * std::pow(2400.0 / 900.0, t / 0.38);
    const float env = smoothRamp(t, 0.0, 0.05) * (1.f - smoothRamp(t, 0.3, 0.38));
    return env * (0.5f * sineAt(osc.next(hz)) + 0.06f * hiss.next());
  });
  // Halves the whistle alone, so this must come before the burst is mixed in.
  scale(out, 0.5f);
  // ...then the burst and its crackle.
  mixInto(out, noiseHit(332, Biquad::Kind::Lowpass, 1800, 0.7, 0.001, 0.12, 0.6), 0.38, 0.7f);
  // Starts together with the burst, at the moment the 0.38 s whistle ends.
  mixInto(out, softKick(45, 0, 0.5f), 0.38);
  mixInto(out, grains(333, 40, 0.7, 3500, 2.0, 0.004), 0.45, 0.5f);
  return out;
}

Mono happyCat() {
  Mono out = mew(620, 950, 760, 0.28, 0.01);
  // The first mew lasts 0.28 s, so a short gap precedes this one. It ends at 0.3 + 0.32 = 0.62,
  // where the rising notes begin.
  mixInto(out, mew(700, 1100, 900, 0.32, 0.015), 0.3);
  mixInto(out, arpeggio(mallet, {84, 88, 91}, 0.07, 0.1, 0.4f), 0.62);
  return out;
}

Mono sadCat() {
  Mono out = mew(640, 720, 420, 0.9, 0.025);
  // The falling notes enter while the 0.9 s mew is still fading.
  mixInto(out, arpeggio(mallet, {79, 76, 72}, 0.18, 0.15, 0.35f, -0.05f), 0.75);
  return out;
}

}  // namespace soundgen

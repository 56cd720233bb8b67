/*
 * Builds the sounds of board events by layering: a main gesture comes first, and mixInto adds
 * noise, notes or grains at an offset in seconds and, where given, a gain. The noise layers use
 * distinct fixed seeds, so layers heard together do not share one noise pattern. The functions
 * keep no state between calls.
 */
#include "BoardSounds.h"

#include <cmath>

#include "Envelopes.h"
#include "Gestures.h"
#include "Oscillators.h"
#include "Voices.h"

namespace soundgen {

// The level indexes kRootSteps unchecked, so it must be 0 to 4. Higher levels add layers: a triad
// from 1, a high bell from 2, the octave on top from 3.
Mono cascadePop(int level) {
  Mono out = glide(1100, 380, 0.02, 0.05, 0.18);
  mixInto(out, noiseHit(11, Biquad::Kind::Highpass, 4000, 0.7, 0.0003, 0.004, 0.03), 0, 0.3f);
  // Roots climb C, D, E, F, G: each cascade is heard as one step up.
  static const int kRootSteps[] = {0, 2, 4, 5, 7};
  const int root = 72 + kRootSteps[level];
  if (level == 0) {
    mixInto(out, mallet(midiToHz(root), 0.12, 0.45f), 0.004);
    return out;
  }
  std::vector<int> notes = {root, root + 4, root + 7};
  if (level >= 3) notes.push_back(root + 12);
  mixInto(out, arpeggio(mallet, notes, 0.055, 0.1, 0.5f, 0.04f), 0.004);
  if (level >= 2) {
    // The bell falls where the arpeggio's next note would: three notes at level 2 put it at 0.004
    // + 0.165 = 0.169 s. Its step must match the 0.055 passed to arpeggio.
    mixInto(out, glockenspiel(midiToHz(root + 24), 0.05, 0.18f + 0.05f * level), 0.004 + 0.055 * notes.size());
  }
  return out;
}

Mono specialCreated() {
  Mono out = fmBell(midiToHz(88), 0.1, 0.6f);  // E6
  mixInto(out, fmBell(midiToHz(95), 0.1, 0.4f), 0.06);
  mixInto(out, glockenspiel(midiToHz(100), 0.05, 0.35f), 0.12);
  mixInto(out, sparkle(21, 5, 0.35, 96, 108, 0.25f), 0.15);
  return out;
}

// A falling low sine carries the weight, long low noise the body and a very short band of noise
// the initial crack; the grains enter 30 ms later as debris.
Mono bombBlast() {
  Mono out = glide(120, 42, 0.08, 0.25, 0.8);
  mixInto(out, noiseHit(31, Biquad::Kind::Lowpass, 700, 0.7, 0.002, 0.15, 0.7), 0, 0.7f);
  mixInto(out, noiseHit(32, Biquad::Kind::Bandpass, 2000, 1.0, 0.0005, 0.015, 0.1), 0, 0.25f);
  mixInto(out, grains(33, 10, 0.4, 1500, 2.0, 0.01), 0.03, 0.15f);
  return out;
}

Mono lineBlast() {
  Mono out = whoosh(41, 600, 6000, 1.2, 0.4);
  Phasor osc;
  Mono rise = generate(0.45, [&](double t) {
    // The pitch triples over the sound's length at an even musical rate: 500 Hz at the start,
    // about 866 halfway, 1500 at the end.
    const double hz = 500 * std::pow(3.0, t / 0.45);
    return strike(t, 0.01, 0.2) * sineAt(osc.next(hz)) * (1.f - smoothRamp(t, 0.4, 0.45));
  });
  mixInto(out, rise, 0, 0.35f);
  mixInto(out, fmBell(midiToHz(91), 0.05, 0.35f), 0.05);  // G6
  return out;
}

Mono colourBlast() {
  const std::vector<int> run = {84, 86, 88, 91, 93, 96, 98, 100, 103};  // C6 pentatonic up
  // The ninth note starts at 0.28 s with velocity 0.6 - 8 * 0.02 = 0.44, so the run softens as it
  // climbs.
  Mono out = arpeggio(glockenspiel, run, 0.035, 0.05, 0.6f, -0.02f);
  mixInto(out, whoosh(51, 2000, 9000, 0.8, 0.6), 0, 0.3f);
  mixInto(out, fmBell(midiToHz(84), 0.3, 0.3f), 0);
  return out;
}

Mono mergeBloop() {
  // C5 and G5 slide onto E5 between them.
  const double target = midiToHz(76);
  Mono out = glide(midiToHz(72), target, 0.05, 0.22, 0.45);
  mixInto(out, glide(midiToHz(79), target, 0.05, 0.22, 0.45), 0, 1.f);
  mixInto(out, glide(200, 500, 0.06, 0.08, 0.25), 0, 0.4f);
  // By 0.12 s both glides have covered about 91 % of their way, so the struck note confirms a
  // pitch they have nearly reached.
  mixInto(out, mallet(target, 0.1, 0.6f), 0.12);
  return out;
}

Mono floorCrush() {
  Mono out = grains(61, 14, 0.12, 1400, 1.5, 0.006);
  mixInto(out, noiseHit(62, Biquad::Kind::Bandpass, 900, 1.0, 0.001, 0.04, 0.2), 0, 0.5f);
  mixInto(out, glide(300, 150, 0.03, 0.05, 0.2), 0, 0.3f);
  return out;
}

Mono brickCrumble() {
  Mono out = grains(71, 24, 0.22, 2200, 1.2, 0.008);
  mixInto(out, glide(190, 110, 0.03, 0.06, 0.25), 0, 0.6f);
  mixInto(out, noiseHit(72, Biquad::Kind::Lowpass, 1200, 0.7, 0.001, 0.05, 0.25), 0, 0.4f);
  return out;
}

Mono iceCrack() {
  Mono out = noiseHit(81, Biquad::Kind::Highpass, 4000, 0.7, 0.0003, 0.008, 0.08);
  // Glassy, inharmonic rings after the crack.
  const double pings[] = {2630, 3910, 5170, 6870};
  const double taus[] = {0.2, 0.15, 0.12, 0.08};
  for (int p = 0; p < 4; ++p) {
    // Every ring needs its own oscillator, since a shared phase would carry over from one ring to
    // the next. Higher rings die away sooner and start 4 ms apart.
    Phasor osc;
    Mono ring = generate(0.5, [&](double t) {
      return strike(t, 0.0005, taus[p]) * sineAt(osc.next(pings[p])) * (1.f - smoothRamp(t, 0.45, 0.5));
    });
    mixInto(out, ring, 0.004 * p, 0.25f);
  }
  mixInto(out, grains(82, 8, 0.15, 6000, 2.0, 0.004), 0.01, 0.5f);
  return out;
}

Mono dessertBite() {
  Mono out = glide(700, 260, 0.03, 0.07, 0.22);
  mixInto(out, mallet(midiToHz(79), 0.1, 0.5f), 0.03);         // G5
  mixInto(out, glockenspiel(midiToHz(98), 0.05, 0.2f), 0.05);  // D7
  return out;
}

Mono bubblePop() {
  Mono out = glide(320, 1300, 0.025, 0.05, 0.16);
  // The burst waits until the glide has risen most of the way, to roughly 1140 Hz, so the pop ends
  // the rise.
  mixInto(out, noiseHit(91, Biquad::Kind::Highpass, 3000, 0.7, 0.0003, 0.003, 0.03), 0.045, 0.3f);
  return out;
}

Mono barKnock() {
  // A 2 ms tap rings two narrow wooden modes.
  Noise noise(101);
  // With such high q the filters keep sounding after the tap, for about 31 ms (low) and 11 ms
  // (high) per time constant. They must still be fed zeros for that.
  Biquad low, high;
  low.set(Biquad::Kind::Bandpass, 620, 60);
  high.set(Biquad::Kind::Bandpass, 1450, 50);
  Mono out = generate(0.3, [&](double t) {
    const float tap = t < 0.002 ? noise.next() : 0.f;
    return (6.f * low.process(tap) + 3.5f * high.process(tap)) * (1.f - smoothRamp(t, 0.25, 0.3));
  });
  mixInto(out, noiseHit(102, Biquad::Kind::Highpass, 3000, 0.7, 0.0003, 0.004, 0.04), 0, 0.3f);
  return out;
}

Mono jamSquelch() {
  Noise noise(111);
  Biquad tone;
  size_t i = 0;
  Mono out = generate(0.4, [&](double t) {
    // Coefficients are renewed every 16 samples to save work, and the first sample sets them
    // before the filter is used. The cutoff wobbles 18 times a second between 400 Hz and a ceiling
    // that falls from 1300 to 400.
    if (i++ % 16 == 0) {
      const double wobble = 0.5 + 0.5 * std::sin(2 * M_PI * 18 * t);
      tone.set(Biquad::Kind::Lowpass, 400 + 900 * wobble * (1 - t / 0.4), 3.0);
    }
    return strike(t, 0.02, 0.12) * tone.process(noise.next()) * (1.f - smoothRamp(t, 0.35, 0.4));
  });
  mixInto(out, glide(340, 120, 0.12, 0.15, 0.4), 0, 0.5f);
  return out;
}

}  // namespace soundgen

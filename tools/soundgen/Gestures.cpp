/*
 * Generates short sounds from oscillators, filtered noise and voices for the effects to layer.
 * Single gestures compute one sample per call of a lambda that carries oscillator or filter state,
 * so samples must be made in time order. arpeggio, sparkle and grains instead mix many small
 * sounds into one buffer.
 */
#include "Gestures.h"

#include <cmath>

#include "Envelopes.h"
#include "Oscillators.h"

namespace soundgen {

Mono glide(double fromHz, double toHz, double glideTau, double tau, double seconds) {
  Phasor osc;
  return generate(seconds, [&](double t) {
    // After one glideTau about 37 % of the distance is left: from 1100 to 380 Hz that is 645 Hz.
    // The 10 ms fade below ends the sound at zero, without a click.
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / glideTau);
    return strike(t, 0.002, tau) * sineAt(osc.next(hz)) * (1.f - smoothRamp(t, seconds - 0.01, seconds));
  });
}

Mono noiseHit(uint32_t seed, Biquad::Kind kind, double hz, double q, double attack, double tau, double seconds) {
  Noise noise(seed);
  Biquad filter;
  filter.set(kind, hz, q);
  return generate(seconds, [&](double t) {
    return strike(t, attack, tau) * filter.process(noise.next()) * (1.f - smoothRamp(t, seconds - 0.01, seconds));
  });
}

Mono whoosh(uint32_t seed, double fromHz, double toHz, double q, double seconds) {
  Noise noise(seed);
  Biquad filter;
  size_t i = 0;
  return generate(seconds, [&](double t) {
    // The centre moves by equal ratios, so 600 to 6000 Hz passes about 1897 halfway. Both ends
    // must be above zero.
    if (i++ % 16 == 0) filter.set(Biquad::Kind::Bandpass, fromHz * std::pow(toHz / fromHz, t / seconds), q);
    // Swells in and fades out: a breath of air rather than a hit.
    const float env = static_cast<float>(std::sin(M_PI * t / seconds));
    return env * env * filter.process(noise.next());
  });
}

Mono arpeggio(Voice voice, const std::vector<int>& midis, double step, double held, float velocity,
              float velocityStep) {
  Mono out;
  for (size_t n = 0; n < midis.size(); ++n) {
    // The floor keeps a falling velocityStep from reaching zero or turning negative.
    const float v = std::fmax(0.05f, velocity + velocityStep * n);
    mixInto(out, voice(midiToHz(midis[n]), held, v), step * n);
  }
  return out;
}

Mono sparkle(uint32_t seed, int pings, double span, int lowMidi, int highMidi, float velocity) {
  static const int kPentatonic[] = {0, 2, 4, 7, 9};
  std::vector<int> scale;
  for (int m = lowMidi; m <= highMidi; ++m) {
    for (int pc : kPentatonic) {
      // Adding 12 keeps the pitch class positive for negative m. The range must contain at least
      // one scale note, as the pick below indexes the list.
      if (((m % 12) + 12) % 12 == pc) scale.push_back(m);
    }
  }
  Noise dice(seed);
  Mono out;
  int previous = -1;
  for (int p = 0; p < pings; ++p) {
    int pick;
    do {
      // Draws again on a repeat, unless the scale has a single note, where the loop would never
      // end.
      pick = static_cast<int>(dice.uniform() * scale.size());
    } while (pick == previous && scale.size() > 1);
    previous = pick;
    // Pings keep to their own slots: five over 0.35 s are 0.07 s apart, shifted by up to half a
    // slot.
    const double at = span * p / std::max(1, pings) + dice.uniform() * span / (2.0 * pings);
    const float v = velocity * (0.6f + 0.4f * dice.uniform()) * (1.f - 0.5f * p / pings);
    mixInto(out, glockenspiel(midiToHz(scale[pick]), 0.05, v), at);
  }
  return out;
}

Mono grains(uint32_t seed, int count, double span, double hz, double q, double grainTau) {
  Noise dice(seed);
  Mono out;
  for (int g = 0; g < count; ++g) {
    // A draw of 0.5 lands at about a third of the span. The order of draws matters: swapping them
    // changes the sound for a given seed.
    const double at = span * std::pow(dice.uniform(), 1.6);  // denser at the start
    const double centre = hz * (0.7 + 0.6 * dice.uniform());
    const float level = 0.4f + 0.6f * dice.uniform() * (1.f - static_cast<float>(at / span) * 0.6f);
    // Grains get consecutive seeds, and neighbouring values of seed do not overlap up to 31
    // grains. Six time constants let a grain decay almost fully.
    Mono grain = noiseHit(seed * 31 + g, Biquad::Kind::Bandpass, centre, q, 0.0005, grainTau, grainTau * 6);
    mixInto(out, grain, at, level);
  }
  return out;
}

}  // namespace soundgen

/*
 * Synthesises single notes sample by sample from oscillators, noise, envelopes and filters. A
 * voice first sizes its buffer, tail included, then fills it and returns it; the two struck-bar
 * voices only choose partials and leave the rendering to struckPartials. Oscillators, noise and
 * filters carry state from one sample to the next, so they are created afresh for each note and
 * the loops must run in time order. No voice keeps anything between calls.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

#include "Envelopes.h"
#include "Filters.h"
#include "Oscillators.h"

namespace soundgen {
namespace {

struct Partial {
  double ratio;
  float amplitude;
  double tau;  // decay time constant in seconds
};

// Struck-bar family: a sum of decaying sine partials, damped after `held`.
Mono struckPartials(double hz, double held, float velocity, const Partial* partials, int count, double attack,
                    double ring) {
  // The note ends a quarter second after `held`, or at `ring` if that comes sooner: a mallet held
  // for 3 s stops at 1.6 s, with its fade starting at 1.35 s.
  const double length = std::min(held + 0.25, ring);
  Mono out(samplesFor(length));
  for (int p = 0; p < count; ++p) {
    const double f = hz * partials[p].ratio;
    // A sine above half the sample rate folds back as a false pitch, so partials near that limit
    // are left out.
    if (f > kSampleRate * 0.45) continue;
    // Overtones far up the spectrum are kept faint, or high notes turn shrill.
    const float amplitude = partials[p].amplitude * static_cast<float>(std::min(1.0, 5000.0 / f));
    Phasor osc(0.0);
    Strike env(attack, partials[p].tau);
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] += amplitude * env.next() * sineAt(osc.next(f));
    }
  }
  const double releaseFrom = length - 0.25;
  // The release works on the finished sum, so all partials are damped together whatever their own
  // decay.
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] *= velocity * (1.f - smoothRamp(secondsAt(i), releaseFrom, length));
  }
  return out;
}

}  // namespace

Mono mallet(double hz, double held, float velocity) {
  // Low bars ring longer: the decay constant is 0.45 s at 440 Hz, 0.225 s at 1760 Hz, and stays at
  // 0.9 s from 110 Hz down.
  const double body = std::clamp(0.45 * std::sqrt(440.0 / hz), 0.12, 0.9);
  const Partial partials[] = {{1.0, 1.f, body}, {3.93, 0.28f, body * 0.14}, {9.2, 0.08f, 0.01}};
  return struckPartials(hz, held, velocity, partials, 3, 0.002, 1.6);
}

Mono glockenspiel(double hz, double held, float velocity) {
  const Partial partials[] = {{1.0, 1.f, 0.9}, {2.76, 0.4f, 0.35}, {5.4, 0.2f, 0.15}, {8.93, 0.1f, 0.06}};
  return struckPartials(hz, held, velocity, partials, 4, 0.001, 2.2);
}

Mono fmBell(double hz, double held, float velocity) {
  // A very short note still gets 0.2 s plus the tail, so `held` of 0.05 gives 1.4 s. The decay
  // rates don't depend on `held`.
  const double length = std::max(held, 0.2) + 1.2;
  Mono out(samplesFor(length));
  Phasor carrier, modulator;
  Strike brightness(0.0, 0.25), body(0.001, 0.4);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    // The modulation depth falls from about 3.4 towards 0.4, so the note starts bright and ends
    // close to a plain sine.
    const double index = 3.0 * brightness.next() + 0.4;
    const double mod = index * sineAt(modulator.next(hz * 3.5));
    // The index is in radians while phases count whole cycles, hence the division by 2 pi.
    const double phase = carrier.next(hz) + mod / (2.0 * M_PI);
    out[i] = velocity * body.next() * sineAt(phase) * (1.f - smoothRamp(t, length - 0.2, length));
  }
  return out;
}

Mono pluck(double hz, double held, float velocity) {
  // Karplus-Strong: a noise burst fed back through a two-tap average. That
  // average delays half a sample, so the loop is shortened by as much.
  const double length = held + 0.9;
  Mono y(samplesFor(length));
  const double period = static_cast<double>(kSampleRate) / hz;
  const double delay = period - 0.5;
  // The burst must cover every sample the loop reads before it has written any. With a period of
  // 100.25, the delay is 99.75 and the burst 102 samples, so the first reads fall at 2.25 and
  // 1.25, never below zero.
  const size_t excite = std::min(y.size(), static_cast<size_t>(std::ceil(period)) + 1);
  // Seeding from the pitch gives the same note the same burst on each run.
  Noise noise(static_cast<uint32_t>(hz * 1000));
  OnePoleLowpass soften;
  soften.setCutoff(std::min(hz * 6, 9000.0));
  for (size_t i = 0; i < excite; ++i) y[i] = soften.process(noise.next());
  // This loss applies once per trip round the loop, so high notes die sooner: at 440 Hz it alone
  // leaves about 17% after a second.
  const float damping = 0.996f;
  // Reads between two samples, because the delay is rarely a whole number; rounding it would put
  // high notes out of tune.
  auto tap = [&y](double pos) {
    const size_t k = static_cast<size_t>(pos);
    const float frac = static_cast<float>(pos - k);
    return y[k] * (1 - frac) + y[k + 1] * frac;
  };
  for (size_t i = excite; i < y.size(); ++i) {
    const double pos = static_cast<double>(i) - delay;
    y[i] = damping * 0.5f * (tap(pos) + tap(pos - 1.0));
  }
  // The release waits until the string is complete. Inside the loop above it would be fed back and
  // compound with each period.
  for (size_t i = 0; i < y.size(); ++i) {
    const double t = secondsAt(i);
    const float release = t > held ? static_cast<float>(std::exp(-(t - held) / 0.12)) : 1.f;
    y[i] *= velocity * release * (1.f - smoothRamp(t, length - 0.05, length));
  }
  return y;
}

Mono electricPiano(double hz, double held, float velocity) {
  const double length = held + 0.45;
  Mono out(samplesFor(length));
  Phasor carrier, modulator, tine;
  Strike brightness(0.0, 0.35), body(0.003, 1.4), click(0.001, 0.015);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    // Velocity scales the modulation as well as the level, so harder notes are brighter, not just
    // louder.
    const double index = 1.4 * brightness.next() * velocity + 0.15;
    const double phase = carrier.next(hz) + index * sineAt(modulator.next(hz)) / (2.0 * M_PI);
    float v = sineAt(phase) * body.next();
    v += 0.08f * sineAt(tine.next(hz * 14.0)) * click.next();
    // A half cosine falls from 1 at `held` to 0 at 0.45 s later, exactly where the buffer ends.
    // Halfway, at 0.225 s, it is 0.5.
    const float release =
        t > held ? static_cast<float>(0.5 + 0.5 * std::cos(M_PI * std::min(1.0, (t - held) / 0.45))) : 1.f;
    out[i] = velocity * v * release;
  }
  return out;
}

Mono pad(double hz, double held, float velocity) {
  const Adsr env{0.35, 0.6, 0.8f, 0.7};
  Mono out(samplesFor(env.length(held)));
  SoftSaw a(0.0), b(0.33), c(0.66);
  Biquad tone;
  tone.set(Biquad::Kind::Lowpass, std::clamp(hz * 3.0, 600.0, 2200.0), 0.7);
  // Seven cents, with 1200 to the octave. At 440 Hz the outer saws run near 438.2 and 441.8 Hz,
  // and their slow beating gives the width.
  const double detune = std::pow(2.0, 7.0 / 1200.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const float raw = (a.next(hz / detune) + b.next(hz) + c.next(hz * detune)) / 3.f;
    out[i] = velocity * env.at(secondsAt(i), held) * tone.process(raw);
  }
  return out;
}

Mono roundBass(double hz, double held, float velocity) {
  const Adsr env{0.006, 0.3, 0.55f, 0.09};
  Mono out(samplesFor(env.length(held)));
  Phasor osc;
  OnePoleLowpass tone;
  tone.setCutoff(900);
  for (size_t i = 0; i < out.size(); ++i) {
    // The overtones are computed from the one phase, so they stay locked to the fundamental and
    // the waveform keeps its shape.
    const double p = osc.next(hz);
    const float raw = sineAt(p) + 0.3f * triangleAt(p) + 0.12f * sineAt(std::fmod(2 * p, 1.0));
    out[i] = velocity * env.at(secondsAt(i), held) * tone.process(raw) * 0.8f;
  }
  return out;
}

Mono whistle(double hz, double held, float velocity) {
  const Adsr env{0.05, 0.25, 0.8f, 0.14};
  Mono out(samplesFor(env.length(held)));
  Phasor osc, vibrato;
  Noise breath(static_cast<uint32_t>(hz * 77));
  Biquad breathTone;
  breathTone.set(Biquad::Kind::Bandpass, hz * 2.0, 2.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    // The vibrato fades in between 0.15 and 0.45 s, so short notes stay straight. At full depth a
    // 1000 Hz note swings between 996 and 1004 Hz.
    const double depth = 0.004 * smoothRamp(t, 0.15, 0.45);
    const double p = osc.next(hz * (1.0 + depth * sineAt(vibrato.next(5.2))));
    float v = sineAt(p) + 0.14f * sineAt(std::fmod(2 * p, 1.0)) + 0.05f * sineAt(std::fmod(3 * p, 1.0));
    v += 0.12f * breathTone.process(breath.next());
    out[i] = velocity * env.at(t, held) * v;
  }
  return out;
}

Mono brass(double hz, double held, float velocity) {
  const Adsr env{0.03, 0.25, 0.75f, 0.15};
  Mono out(samplesFor(env.length(held)));
  SoftSaw a(0.0), b(0.5);
  Biquad tone;
  const double detune = std::pow(2.0, 5.0 / 1200.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    // Filter coefficients are renewed only every 32 samples to save work. Sample 0 is included, so
    // the filter is set before it first processes anything.
    if (i % 32 == 0) {
      // The tone opens with the breath and settles a little darker.
      const double bright = 2.5 + 3.0 * strike(t, 0.04, 0.25);
      tone.set(Biquad::Kind::Lowpass, std::min(hz * bright * (0.6 + 0.4 * velocity), 7000.0), 0.8);
    }
    const float raw = 0.5f * (a.next(hz) + b.next(hz * detune));
    out[i] = velocity * env.at(t, held) * tone.process(raw);
  }
  return out;
}

Mono softKick(double hz, double held, float velocity) {
  Mono out(samplesFor(0.35));
  Phasor osc;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    // The pitch drops from 90 Hz above `hz` and has about 33 Hz left to fall after 35 ms. The
    // phasor accumulates the changing frequency, so the sweep has no phase jumps. The length is
    // fixed, whatever `held` is.
    const double f = hz + 90.0 * std::exp(-t / 0.035);
    out[i] = velocity * strike(t, 0.002, 0.12) * sineAt(osc.next(f)) * (1.f - smoothRamp(t, 0.3, 0.35));
  }
  return out;
}

Mono shaker(double hz, double held, float velocity) {
  Mono out(samplesFor(0.12));
  // Velocity shifts the seed, so differently accented hits get different noise while equal ones
  // repeat exactly.
  Noise noise(12345u + static_cast<uint32_t>(velocity * 1000));
  Biquad tone;
  tone.set(Biquad::Kind::Bandpass, hz, 0.9);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    out[i] = velocity * strike(t, 0.006, 0.03) * tone.process(noise.next()) * (1.f - smoothRamp(t, 0.1, 0.12));
  }
  return out;
}

Mono snap(double hz, double held, float velocity) {
  Mono out(samplesFor(0.25));
  Noise noise(777u);
  Biquad tone;
  tone.set(Biquad::Kind::Bandpass, hz, 1.1);
  Phasor body;
  // The bursts start at 0, 12 and 24 ms, and the last decays far more slowly to form the tail. The
  // later two rely on strike giving silence for negative times.
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    // Three quick bursts make a hand-clap rather than a single tick.
    float bursts = strike(t, 0.001, 0.008) + strike(t - 0.012, 0.001, 0.008) + strike(t - 0.024, 0.001, 0.07);
    out[i] = velocity *
             (0.8f * bursts * tone.process(noise.next()) + 0.3f * strike(t, 0.001, 0.03) * sineAt(body.next(210)));
    out[i] *= 1.f - smoothRamp(t, 0.2, 0.25);
  }
  return out;
}

}  // namespace soundgen

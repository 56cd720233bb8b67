#pragma once
// Short sound gestures that several effect recipes are built from.
#include <cstdint>
#include <vector>

#include "Filters.h"
#include "Voices.h"

namespace soundgen {

// A sine whose pitch glides exponentially from `fromHz` to `toHz` (time
// constant `glide`), under a struck envelope with time constant `tau`.
Mono glide(double fromHz, double toHz, double glide, double tau, double seconds);

// Filtered noise under a struck envelope.
Mono noiseHit(uint32_t seed, Biquad::Kind kind, double hz, double q, double attack, double tau, double seconds);

// Band-passed noise whose centre moves from `fromHz` to `toHz`: a whoosh.
Mono whoosh(uint32_t seed, double fromHz, double toHz, double q, double seconds);

// Notes of one voice, `step` seconds apart, each a little softer or louder
// than the one before (`velocityStep`).
Mono arpeggio(Voice voice, const std::vector<int>& midis, double step, double held, float velocity,
              float velocityStep = 0.f);

// Random high glockenspiel pings from a major pentatonic scale.
Mono sparkle(uint32_t seed, int pings, double span, int lowMidi, int highMidi, float velocity);

// Many tiny noise grains scattered over `span`: crunch, crumble, crackle.
Mono grains(uint32_t seed, int count, double span, double hz, double q, double grainTau);

}  // namespace soundgen

#pragma once
// Loudness matching and the final touches before encoding.
#include "Signal.h"

namespace soundgen {

float peakOf(const Mono& m);
// RMS of the loudest 50 ms window: what the ear takes as "how loud" for a
// short effect, ignoring its tail.
float loudnessOf(const Mono& m);

float dbToGain(float db);
float gainToDb(float gain);

// Effects land at the same loudness unless their peak would pass the ceiling.
void normaliseEffect(Mono& m, float loudnessDb, float peakCeilingDb);
// Music by its overall RMS (both channels), with the same ceiling.
void normaliseMusic(Stereo& s, float rmsDb, float peakCeilingDb);

// Cuts the inaudible end and fades the last few milliseconds, so an effect
// stops without a click.
void trimTail(Mono& m, float silenceDb = -66.f);
void trimTail(Stereo& s, float silenceDb = -66.f);

}  // namespace soundgen

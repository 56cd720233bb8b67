#pragma once
// Instrument voices: each renders one note of `held` seconds at `hz`, with
// velocity 0..1, tail included. Shared by the effect and the music recipes.
#include "Signal.h"

namespace soundgen {

using Voice = Mono (*)(double hz, double held, float velocity);

Mono mallet(double hz, double held, float velocity);  // soft marimba
Mono glockenspiel(double hz, double held, float velocity);
Mono fmBell(double hz, double held, float velocity);  // bright, slightly inharmonic chime
Mono pluck(double hz, double held, float velocity);   // plucked string
Mono electricPiano(double hz, double held, float velocity);
Mono pad(double hz, double held, float velocity);  // warm sustained chord tone
Mono roundBass(double hz, double held, float velocity);
Mono whistle(double hz, double held, float velocity);  // breathy flute-like lead
Mono brass(double hz, double held, float velocity);    // soft fanfare horn

// Percussion: the pitch is the kick's body, the clap's and the shaker's band.
Mono softKick(double hz, double held, float velocity);
Mono shaker(double hz, double held, float velocity);
Mono snap(double hz, double held, float velocity);

}  // namespace soundgen

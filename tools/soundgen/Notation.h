#pragma once
// A compact text form for writing tunes in the recipes.
#include <string>
#include <vector>

namespace soundgen {

struct Note {
  double beat;     // start, in beats from the song start
  double beats;    // held length in beats
  int midi;        // 60 = middle C
  float velocity;  // 0..1
};

// MIDI number of a name such as "C4", "F#5", "Bb3"; -1 when malformed.
int noteNumber(const std::string& name);

// "E5:1 D5:.5 -:.5 C5:2" — note (or "-" for a rest) and length in beats,
// laid end to end from `startBeat`. An optional "@0.6" sets the velocity of
// that note. Malformed tokens are a programming error and abort the tool.
std::vector<Note> phrase(const std::string& text, double startBeat, float velocity = 0.8f);

// Chord tones from the lowest up, e.g. "Dm" at octave 4 -> D4 F4 A4.
// Understood: major, "m", "7", "maj7", "m7", "sus4", "add9".
std::vector<int> chordTones(const std::string& symbol, int octave);

}  // namespace soundgen

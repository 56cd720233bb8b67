#pragma once
// Turns a chord chart (one chord per bar) and rhythm patterns into notes.
#include <string>
#include <vector>

#include "Notation.h"

namespace soundgen {

// One hit of a bar pattern. `tone` indexes the chord's tones from the lowest;
// past the last tone it wraps an octave up (3 on a triad = root an octave up).
struct Hit {
  double beat;
  double beats;
  int tone;
  float velocity;
};

using ChordChart = std::vector<std::string>;

// The pattern played over every bar of the chart, voiced from `octave`.
std::vector<Note> overChords(const ChordChart& chart, int beatsPerBar, int octave, const std::vector<Hit>& pattern);

// The whole chord held through each bar.
std::vector<Note> heldChords(const ChordChart& chart, int beatsPerBar, int octave, float velocity);

// The pattern on one fixed pitch in every bar (percussion); `tone` is ignored.
std::vector<Note> everyBar(int bars, int beatsPerBar, int midi, const std::vector<Hit>& pattern);

// One phrase string (see `phrase`) per bar, each starting on its bar line.
std::vector<Note> barsOf(const std::vector<std::string>& bars, int beatsPerBar, float velocity);

}  // namespace soundgen

/*
 * Lays chords, patterns and phrases out bar by bar as lists of notes. Times are in beats from the
 * start of the piece, so bar 2 in four-beat time starts at beat 8, and tempo plays no part here.
 */
#include "Arrangement.h"

namespace soundgen {

std::vector<Note> overChords(const ChordChart& chart, int beatsPerBar, int octave, const std::vector<Hit>& pattern) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < chart.size(); ++bar) {
    const std::vector<int> tones = chordTones(chart[bar], octave);
    const int n = static_cast<int>(tones.size());
    for (const Hit& h : pattern) {
      // On a triad, tone 4 gives index 1 and one octave, so the second chord tone 12 semitones up.
      // Tones must not be negative and the chord must not be empty, or the index and the division
      // fail.
      const int midi = tones[h.tone % n] + 12 * (h.tone / n);
      notes.push_back({bar * beatsPerBar + h.beat, h.beats, midi, h.velocity});
    }
  }
  return notes;
}

std::vector<Note> heldChords(const ChordChart& chart, int beatsPerBar, int octave, float velocity) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < chart.size(); ++bar) {
    for (int midi : chordTones(chart[bar], octave)) {
      notes.push_back({static_cast<double>(bar * beatsPerBar), static_cast<double>(beatsPerBar), midi, velocity});
    }
  }
  return notes;
}

std::vector<Note> everyBar(int bars, int beatsPerBar, int midi, const std::vector<Hit>& pattern) {
  std::vector<Note> notes;
  for (int bar = 0; bar < bars; ++bar) {
    for (const Hit& h : pattern) {
      notes.push_back({bar * beatsPerBar + h.beat, h.beats, midi, h.velocity});
    }
  }
  return notes;
}

std::vector<Note> barsOf(const std::vector<std::string>& bars, int beatsPerBar, float velocity) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    for (const Note& n : phrase(bars[bar], static_cast<double>(bar * beatsPerBar), velocity)) {
      notes.push_back(n);
    }
  }
  return notes;
}

}  // namespace soundgen

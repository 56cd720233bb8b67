/*
 * Turns text into MIDI numbers, timed notes and chords. Note names and chord symbols share
 * pitchClass and the same octave formula, so "C4" and the root of "C" at octave 4 are both 60.
 * noteNumber reports bad input as -1, while phrase and chordTones print the offending text and end
 * the process with status 2.
 */
#include "Notation.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace soundgen {
namespace {

// Semitones above C. Only capitals are notes, which keeps 'B' the note apart from 'b' the flat
// sign.
int pitchClass(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

[[noreturn]] void badRecipe(const std::string& what) {
  std::fprintf(stderr, "soundgen: recipe error: %s\n", what.c_str());
  std::exit(2);
}

}  // namespace

int noteNumber(const std::string& name) {
  if (name.size() < 2) return -1;
  int pc = pitchClass(name[0]);
  if (pc < 0) return -1;
  size_t i = 1;
  if (name[i] == '#')
    pc += 1, ++i;
  else if (name[i] == 'b')
    pc -= 1, ++i;
  // Rejects a name such as "C#" that has no octave left to read.
  if (i >= name.size()) return -1;
  char* end = nullptr;
  const long octave = std::strtol(name.c_str() + i, &end, 10);
  if (*end != '\0') return -1;
  // "Bb3" gives (3 + 1) * 12 + 10 = 58. The class is not wrapped, so "Cb4" becomes 59, just below
  // C4.
  return static_cast<int>((octave + 1) * 12 + pc);
}

std::vector<Note> phrase(const std::string& text, double startBeat, float velocity) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  double beat = startBeat;
  while (in >> token) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos) badRecipe("token '" + token + "' has no ':length'");
    const std::string name = token.substr(0, colon);
    std::string rest = token.substr(colon + 1);
    float v = velocity;
    if (const size_t at = rest.find('@'); at != std::string::npos) {
      v = std::strtof(rest.c_str() + at + 1, nullptr);
      rest = rest.substr(0, at);
    }
    const double length = std::strtod(rest.c_str(), nullptr);
    if (length <= 0) badRecipe("token '" + token + "' has no length");
    if (name != "-") {
      const int midi = noteNumber(name);
      if (midi < 0) badRecipe("token '" + token + "' is not a note");
      notes.push_back({beat, length, midi, v});
    }
    // Rests advance the time too, though they add no note.
    beat += length;
  }
  return notes;
}

std::vector<int> chordTones(const std::string& symbol, int octave) {
  size_t i = 1;
  int root = pitchClass(symbol.empty() ? '?' : symbol[0]);
  if (root < 0) badRecipe("chord '" + symbol + "'");
  if (i < symbol.size() && symbol[i] == '#')
    root += 1, ++i;
  else if (i < symbol.size() && symbol[i] == 'b')
    root -= 1, ++i;
  const std::string quality = symbol.substr(i);
  std::vector<int> intervals;
  if (quality.empty())
    intervals = {0, 4, 7};
  else if (quality == "m")
    intervals = {0, 3, 7};
  else if (quality == "7")
    intervals = {0, 4, 7, 10};
  else if (quality == "maj7")
    intervals = {0, 4, 7, 11};
  else if (quality == "m7")
    intervals = {0, 3, 7, 10};
  else if (quality == "sus4")
    intervals = {0, 5, 7};
  else if (quality == "add9")
    intervals = {0, 4, 7, 14};
  else
    badRecipe("chord '" + symbol + "'");
  std::vector<int> tones;
  // "Dm" at octave 4 gives 60 + 2 plus 0, 3 and 7, so 62, 65 and 69. Tones may run past the
  // octave, as the 14 of "add9" does.
  for (int iv : intervals) tones.push_back((octave + 1) * 12 + root + iv);
  return tones;
}

}  // namespace soundgen

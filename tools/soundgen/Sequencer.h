#pragma once
// Renders tracks of notes into a stereo piece: a seamless loop of whole bars,
// or a one-shot jingle with its tail.
#include <vector>

#include "Notation.h"
#include "Room.h"
#include "Voices.h"

namespace soundgen {

struct Track {
  Voice voice;
  std::vector<Note> notes;
  float gain = 1.f;
  float pan = 0.f;  // -1 left … +1 right
  float reverbSend = 0.2f;
};

struct Song {
  double bpm = 120;
  int beatsPerBar = 4;
  int bars = 8;  // a loop is exactly this long
  bool loops = true;
  RoomSettings room;
  float reverbLevel = 1.f;
  std::vector<Track> tracks;
};

// Samples in one beat. Loop tempos are chosen so this is whole.
double samplesPerBeat(double bpm);

Stereo renderSong(const Song& song);

}  // namespace soundgen

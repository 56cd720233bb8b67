/*
 * Composes the two end-of-level tunes as songs of several tracks, renders them and trims the tail.
 * Parts are written separately as phrases or bars, so their beats must add up alike to stay
 * together.
 */
#include "Jingles.h"

#include "Arrangement.h"
#include "Levels.h"
#include "Sequencer.h"
#include "Voices.h"

namespace soundgen {

Stereo winJingle() {
  Song song;
  song.bpm = 150;
  song.loops = false;
  // Both full bars add up to four beats and the last chord holds four, 12 beats in all, or 4.8 s
  // at 150 bpm.
  const std::vector<std::string> tune = {"G4:.5 C5:.5 E5:.5 G5:1 E5:.5 G5:1", "A5:.5 F5:.5 A5:.5 C6:1.5 B5:.5 D6:.5",
                                         "C6:4"};
  std::vector<Note> chords = phrase("C4:4 F4:2 G4:2 C4:4", 0, 0.45f);
  std::vector<Note> harmony;
  for (const Note& n : chords) {
    // A major triad over each root of the horn line.
    for (int interval : {0, 4, 7}) harmony.push_back({n.beat, n.beats, n.midi + interval, n.velocity});
  }
  std::vector<Note> roll;  // a little drum roll into the last chord
  // Hits fall on beats 6, 6.5, 7 and 7.5 and grow from 0.25 to 0.49, leading to the chord on beat
  // 8.
  for (int i = 0; i < 4; ++i) roll.push_back({6.0 + i * 0.5, 0.2, 94, 0.25f + 0.08f * i});
  // The first glockenspiel line rests eight beats, so its run starts with the final chord.
  song.tracks = {
      {brass, barsOf(tune, 4, 0.7f), 0.5f, 0.1f, 0.25f},
      {glockenspiel, phrase("-:8 C6:.25 E6:.25 G6:.25 C7:.25 E7:.25 G7:2.75", 0, 0.45f), 0.4f, 0.3f, 0.4f},
      {glockenspiel, barsOf(tune, 4, 0.35f), 0.25f, -0.25f, 0.35f},
      {brass, harmony, 0.3f, -0.2f, 0.3f},
      {roundBass, phrase("C2:2 C2:2 F2:2 G2:2 C2:4", 0, 0.8f), 0.7f, 0.f, 0.05f},
      {softKick, phrase("G1:2 -:2 G1:2 G1:2 G1:4", 0, 0.7f), 0.5f, 0.f, 0.f},
      {snap, roll, 0.35f, 0.1f, 0.2f},
  };
  song.room = {0.8f, 0.35f};
  Stereo out = renderSong(song);
  trimTail(out);
  return out;
}

Stereo loseJingle() {
  Song song;
  song.bpm = 104;
  song.loops = false;
  const std::vector<std::string> tune = {"G4:1 E4:1 F4:1 D4:1", "E4:1 C4:1 D4:1.5 B3:.5", "C4:3"};
  // Two pad lines sound together, four beats per pair: C with E, F with A flat for the minor turn,
  // then C with G. The tune stops after 11 beats while the other parts last 12.
  song.tracks = {
      {whistle, barsOf(tune, 4, 0.7f), 0.5f, 0.1f, 0.35f},
      {pad, phrase("C3:4 F3:4 C3:4", 0, 0.3f), 0.3f, 0.f, 0.4f},
      {pad, phrase("E3:4 Ab3:4 G3:4", 0, 0.3f), 0.3f, 0.f, 0.4f},
      {pluck, phrase("C4:1 G4:1 E4:1 G4:1 F4:1 C5:1 Ab4:1 C5:1 C4:1 G4:1 C5:2", 0, 0.45f), 0.35f, -0.3f, 0.3f},
      {roundBass, phrase("C2:4 F2:4 C2:4", 0, 0.6f), 0.6f, 0.f, 0.05f},
  };
  song.room = {0.82f, 0.35f};
  Stereo out = renderSong(song);
  trimTail(out);
  return out;
}

}  // namespace soundgen

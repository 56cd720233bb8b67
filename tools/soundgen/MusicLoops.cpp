/*
 * Builds three looping songs as data and hands each to renderSong. A song pairs a 16-entry chord
 * chart with tunes written as one string per bar; accompaniment tracks combine the chart with a
 * one-bar pattern of hits, and drum tracks repeat a pattern at a fixed pitch. Each chart ends on
 * the dominant of its key, which leads back into the tonic chord of the first bar. The songs leave
 * Song::loops at its default of true, so note tails wrap over the start.
 */
#include "MusicLoops.h"

#include "Arrangement.h"
#include "Sequencer.h"
#include "Voices.h"

namespace soundgen {
namespace {

// Must agree with Song::beatsPerBar, which the songs leave at its default of 4. Changing only one
// of them would make the note positions disagree with the loop length.
constexpr int kBeats = 4;
// Percussion pitches set each drum's colour: G1 (49 Hz) kick body, A#6
// (1.9 kHz) clap band, G8 (6.3 kHz) shaker band.
constexpr int kKickPitch = 31;
constexpr int kSnapPitch = 94;
constexpr int kShakerPitch = 115;

// Eighth-note broken chords: root, fifth, octave, fifth, third, fifth, octave, fifth.
const std::vector<Hit> kRolling = {{0, 0.5, 0, 0.55f}, {0.5, 0.5, 2, 0.4f}, {1, 0.5, 3, 0.45f}, {1.5, 0.5, 2, 0.35f},
                                   {2, 0.5, 1, 0.5f},  {2.5, 0.5, 2, 0.4f}, {3, 0.5, 3, 0.45f}, {3.5, 0.5, 2, 0.35f}};
// Root on one and the "and" of two, fifth on three, root again before the bar line.
const std::vector<Hit> kWalkingBass = {{0, 1.4, 0, 0.8f}, {1.5, 0.4, 0, 0.5f}, {2, 1.4, 2, 0.7f}, {3.5, 0.4, 0, 0.5f}};
// Fields are start beat within the bar, length in beats, tone index and velocity. These hits fall
// halfway between beats, so they answer the kick, which plays on the beat.
const std::vector<Hit> kOffbeatShaker = {
    {0.5, 0.1, 0, 0.35f}, {1.5, 0.1, 0, 0.3f}, {2.5, 0.1, 0, 0.35f}, {3.5, 0.1, 0, 0.3f}};

}  // namespace

Stereo orchardLoop() {
  Song song;
  song.bpm = 105;  // 25200 samples a beat
  song.bars = 16;
  // The chart, the tune and the bells each have 16 entries to match song.bars, and the lengths in
  // each string add up to 4 beats. The first bar of the tune, for example, is 1 + .5 + 1.5 + .5 +
  // .5. Keep both sums when editing, or the parts drift apart.
  const ChordChart chart = {"F", "Dm", "Bb", "C", "F", "Am", "Bb", "C", "Dm", "Bb", "F", "C", "Bb", "C", "F", "C"};
  const std::vector<std::string> tune = {"A4:1 C5:.5 F5:1.5 E5:.5 D5:.5",
                                         "D5:1 F5:.5 A4:2.5",
                                         "Bb4:.5 C5:.5 D5:1 F5:1 D5:1",
                                         "C5:1.5 Bb4:.5 A4:1 G4:1",
                                         "A4:1 C5:.5 F5:1.5 G5:.5 A5:.5",
                                         "A5:1 G5:.5 E5:2.5",
                                         "F5:.5 D5:.5 Bb4:1 D5:1 F5:1",
                                         "E5:1.5 D5:.5 C5:2",
                                         "-:4",
                                         "-:4",
                                         "-:4",
                                         "-:4",
                                         "D5:1 F5:.5 Bb5:1.5 A5:.5 G5:.5",
                                         "G5:1 E5:.5 C5:2.5",
                                         "A4:.5 C5:.5 F5:1 A5:1 G5:1",
                                         "E5:1.5 D5:.5 C5:1 -:1"};
  // The middle section hands the tune to the bells, an octave up.
  const std::vector<std::string> bells = {"-:4",
                                          "-:4",
                                          "-:4",
                                          "-:4",
                                          "-:4",
                                          "-:4",
                                          "-:4",
                                          "-:4",
                                          "D6:1.5 C6:.5 A5:2",
                                          "Bb5:1.5 A5:.5 F5:2",
                                          "A5:1 C6:1 F6:1.5 E6:.5",
                                          "D6:1 C6:1 G5:2",
                                          "-:4",
                                          "-:4",
                                          "-:4",
                                          "-:4"};
  // After the voice and its notes come gain, pan and reverb send. Pad, bass and kick stay in the
  // centre while the others are spread to the sides, and the kick sends nothing to the room.
  // Whistle and glockenspiel take turns: the tune rests in bars 9 to 12, the only bars where the
  // bells have notes.
  song.tracks = {
      {pad, heldChords(chart, kBeats, 3, 0.3f), 0.32f, 0.f, 0.35f},
      {pluck, overChords(chart, kBeats, 4, kRolling), 0.38f, -0.35f, 0.25f},
      {roundBass, overChords(chart, kBeats, 2, kWalkingBass), 0.7f, 0.f, 0.05f},
      {whistle, barsOf(tune, kBeats, 0.7f), 0.42f, 0.2f, 0.3f},
      {glockenspiel, barsOf(bells, kBeats, 0.6f), 0.35f, 0.25f, 0.4f},
      {shaker, everyBar(16, kBeats, kShakerPitch, kOffbeatShaker), 0.25f, 0.4f, 0.1f},
      {softKick, everyBar(16, kBeats, kKickPitch, {{0, 0.2, 0, 0.5f}, {2, 0.2, 0, 0.35f}}), 0.45f, 0.f, 0.f},
  };
  // Comb feedback first, then damping. This is the longest ringing room of the three loops.
  song.room = {0.8f, 0.35f};
  return renderSong(song);
}

// The 64 beats of 22050 samples give 1,411,200 samples, exactly 32 seconds.
Stereo playLoop() {
  Song song;
  song.bpm = 120;  // 22050 samples a beat
  song.bars = 16;
  const ChordChart chart = {"C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Em", "Am", "F", "G", "C", "G"};
  const std::vector<std::string> tune = {
      "E5:1.5 G5:.5 C6:1 G5:1", "A5:2 E5:1 -:1",         "F5:1 A5:1 C6:1 A5:1",    "B5:1.5 A5:.5 G5:2",
      "E5:1.5 G5:.5 C6:1 E6:1", "D6:1 C6:1 A5:2",        "A5:1 F5:1 C6:1.5 A5:.5", "G5:3 -:1",
      "C6:1 A5:.5 F5:.5 A5:2",  "B5:1 G5:.5 D5:.5 G5:2", "E5:1 G5:1 B5:1.5 A5:.5", "A5:2 C6:2",
      "F6:1 E6:.5 C6:.5 A5:2",  "D6:1 B5:.5 G5:.5 D6:2", "E6:1.5 D6:.5 C6:1 G5:1", "B5:1 D6:1 G5:2"};
  // A busier bass than kWalkingBass: root on one and on the "and" of two, fifth on three, octave
  // on four, then the fifth again. Tone index 3 is the octave because the chart holds plain
  // triads, whose own tones are 0 to 2.
  const std::vector<Hit> bounce = {
      {0, 0.4, 0, 0.8f}, {1.5, 0.4, 0, 0.5f}, {2, 0.4, 2, 0.7f}, {3, 0.4, 3, 0.5f}, {3.5, 0.4, 2, 0.45f}};
  // Kick and snap alternate, at beats 0 and 2 against 1 and 3 counted from zero. The mallet on the
  // left is balanced by the electric piano on the right, which leaves the centre to bass and kick.
  song.tracks = {
      {mallet, overChords(chart, kBeats, 4, kRolling), 0.45f, -0.3f, 0.2f},
      {electricPiano, heldChords(chart, kBeats, 3, 0.35f), 0.3f, 0.25f, 0.3f},
      {roundBass, overChords(chart, kBeats, 2, bounce), 0.7f, 0.f, 0.05f},
      {glockenspiel, barsOf(tune, kBeats, 0.55f), 0.33f, 0.2f, 0.35f},
      {softKick, everyBar(16, kBeats, kKickPitch, {{0, 0.2, 0, 0.6f}, {2, 0.2, 0, 0.5f}}), 0.5f, 0.f, 0.f},
      {snap, everyBar(16, kBeats, kSnapPitch, {{1, 0.2, 0, 0.35f}, {3, 0.2, 0, 0.35f}}), 0.3f, 0.1f, 0.2f},
      {shaker, everyBar(16, kBeats, kShakerPitch, kOffbeatShaker), 0.25f, -0.4f, 0.1f},
  };
  song.room = {0.76f, 0.4f};
  return renderSong(song);
}

// The 64 beats of 18900 samples give 1,209,600 samples, about 27.4 seconds.
Stereo spinLoop() {
  Song song;
  song.bpm = 140;  // 18900 samples a beat
  song.bars = 16;
  const ChordChart chart = {"G", "Em", "C", "D", "G", "Em", "C", "D", "C", "D", "Bm", "Em", "C", "D", "G", "D"};
  const std::vector<std::string> tune = {"D5:.5 G5:.5 B5:.5 D6:.5 B5:1 G5:1",
                                         "E5:.5 G5:.5 B5:1 A5:1 G5:1",
                                         "C6:1 B5:.5 A5:.5 G5:1 E5:1",
                                         "F#5:.5 A5:.5 D6:1 C6:1 A5:1",
                                         "D6:.5 B5:.5 G5:.5 B5:.5 D6:1 G6:1",
                                         "E6:1 D6:.5 B5:.5 G5:2",
                                         "A5:.5 B5:.5 C6:1 E6:1 C6:1",
                                         "D6:3 -:1",
                                         "E6:1 D6:1 C6:1 G5:1",
                                         "F#5:1 A5:1 D6:1 A5:1",
                                         "B5:1 D6:1 F#6:1 D6:1",
                                         "E6:2 B5:2",
                                         "C6:.5 E6:.5 G6:1 E6:1 C6:1",
                                         "D6:.5 F#6:.5 A6:1 F#6:1 D6:1",
                                         "G6:1.5 D6:.5 B5:1 G5:1",
                                         "A5:1 F#5:1 D5:1 -:1"};
  std::vector<Hit> ticks;  // the wheel's clicking: every eighth
  // Eight hits at 0, 0.5 and so on up to 3.5 fill the bar. Even ones fall on a beat and get 0.45,
  // odd ones fall between beats and get 0.3, so the pulse stays audible.
  for (int i = 0; i < 8; ++i) ticks.push_back({i * 0.5, 0.1, 0, i % 2 ? 0.3f : 0.45f});
  // Glockenspiel and whistle both play the tune; the whistle has half the gain and a lower
  // velocity, so it only thickens the line. The electric piano strikes whole chords, since its
  // hits come in threes with the same start, one for each triad tone. The kick lands on all four
  // beats here, and the shaker sits three semitones above its pitch in the other loops.
  song.tracks = {
      {pluck, overChords(chart, kBeats, 4, kRolling), 0.4f, -0.35f, 0.2f},
      {electricPiano,
       overChords(chart, kBeats, 3,
                  {{0, 1.5, 0, 0.5f},
                   {0, 1.5, 1, 0.45f},
                   {0, 1.5, 2, 0.45f},
                   {2.5, 1, 0, 0.4f},
                   {2.5, 1, 1, 0.35f},
                   {2.5, 1, 2, 0.35f}}),
       0.3f, 0.3f, 0.25f},
      {roundBass, overChords(chart, kBeats, 2, kWalkingBass), 0.7f, 0.f, 0.05f},
      {glockenspiel, barsOf(tune, kBeats, 0.55f), 0.36f, 0.15f, 0.3f},
      {whistle, barsOf(tune, kBeats, 0.45f), 0.18f, -0.1f, 0.3f},
      {softKick,
       everyBar(16, kBeats, kKickPitch,
                {{0, 0.2, 0, 0.6f}, {1, 0.2, 0, 0.45f}, {2, 0.2, 0, 0.55f}, {3, 0.2, 0, 0.45f}}),
       0.5f, 0.f, 0.f},
      {snap, everyBar(16, kBeats, kSnapPitch, {{1, 0.2, 0, 0.35f}, {3, 0.2, 0, 0.35f}}), 0.28f, 0.1f, 0.2f},
      {shaker, everyBar(16, kBeats, kShakerPitch + 3, ticks), 0.22f, 0.4f, 0.05f},
  };
  // Room settings also affect the start of the piece, because the reverb of the last bar rings
  // into the first.
  song.room = {0.74f, 0.4f};
  return renderSong(song);
}

}  // namespace soundgen

/*
 * Renders each track to a dry mono buffer, pans these into the stereo output and gathers a
 * weighted mono send for one shared room. The reverb is added last. Loops have a fixed length from
 * the start, while one-shots begin empty and grow with their notes.
 */
#include "Sequencer.h"

#include <cmath>
#include <thread>

namespace soundgen {

namespace {

Mono renderTrack(const Track& track, const Song& song, double spb, size_t loopLength) {
  Mono dry(song.loops ? loopLength : 0, 0.f);
  for (const Note& note : track.notes) {
    // Converts beats to seconds: 1.5 beats at 120 bpm last 0.75 s.
    const Mono sound = track.voice(midiToHz(note.midi), note.beats * 60.0 / song.bpm, note.velocity);
    // Rounds from the absolute beat, so rounding errors do not add up along the track.
    const size_t at = static_cast<size_t>(std::llround(note.beat * spb));
    if (song.loops) {
      // A tail that runs past the end sounds again over the start.
      mixIntoLoop(dry, sound, at);
    } else {
      mixInto(dry, sound, secondsAt(at));
    }
  }
  return dry;
}

}  // namespace

double samplesPerBeat(double bpm) { return kSampleRate * 60.0 / bpm; }

Stereo renderSong(const Song& song) {
  const double spb = samplesPerBeat(song.bpm);
  const size_t loopLength = static_cast<size_t>(std::llround(song.bars * song.beatsPerBar * spb));
  Stereo out;
  Mono send;
  if (song.loops) {
    out.left.assign(loopLength, 0.f);
    out.right.assign(loopLength, 0.f);
    send.assign(loopLength, 0.f);
  }
  // Tracks are independent until the mix, so each renders on its own thread.
  std::vector<Mono> dry(song.tracks.size());
  std::vector<std::thread> workers;
  for (size_t t = 0; t < song.tracks.size(); ++t) {
    // The index is captured by value because the loop goes on changing it. Each worker writes only
    // its own slot of a vector sized beforehand, but voices run concurrently and must not share
    // changing state.
    workers.emplace_back([&, t] { dry[t] = renderTrack(song.tracks[t], song, spb, loopLength); });
  }
  for (std::thread& w : workers) w.join();
  for (size_t t = 0; t < song.tracks.size(); ++t) {
    const Track& track = song.tracks[t];
    mixPanned(out, dry[t], track.pan, track.gain);
    if (send.size() < dry[t].size()) send.resize(dry[t].size(), 0.f);
    for (size_t i = 0; i < dry[t].size(); ++i) send[i] += dry[t][i] * track.gain * track.reverbSend;
  }
  const Stereo wet = roomReverb(send, song.room, song.loops);
  // Only a one-shot gets longer here, by the reverb tail.
  if (out.left.size() < wet.left.size()) {
    out.left.resize(wet.left.size(), 0.f);
    out.right.resize(wet.right.size(), 0.f);
  }
  for (size_t i = 0; i < wet.left.size(); ++i) {
    out.left[i] += wet.left[i] * song.reverbLevel;
    out.right[i] += wet.right[i] * song.reverbLevel;
  }
  return out;
}

}  // namespace soundgen

#pragma once
// A small room reverb (parallel damped combs into allpasses), stereo out.
#include "Signal.h"

namespace soundgen {

struct RoomSettings {
  float decay = 0.78f;    // comb feedback: larger rings longer
  float damping = 0.35f;  // high frequencies fade faster in the tail
};

// The wet signal of `input`. With `loop` the room is run over the buffer
// twice and the second pass kept, so the tail of the end rings into the
// start and the loop joins without a seam; otherwise the tail is appended.
Stereo roomReverb(const Mono& input, const RoomSettings& settings, bool loop);

}  // namespace soundgen

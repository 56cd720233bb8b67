/*
 * Produces reverb by passing a mono input through six combs in parallel, summing them, and sending
 * the sum through three allpasses in series. Left and right run the same network, but the right
 * one's delay lines are 23 samples longer, which makes the sides differ. Delay lines keep their
 * contents between calls, so samples must be fed in order.
 */
#include "Room.h"

#include <array>
#include <thread>

namespace soundgen {
namespace {

class Comb {
 public:
  // The length must be at least 1, as process reads the buffer before anything else.
  explicit Comb(size_t length) : buffer_(length, 0.f) {}
  float process(float x, float feedback, float damping) {
    const float out = buffer_[pos_];
    // A one-pole low-pass inside the feedback path, so high frequencies lose more on every trip
    // round the line.
    filtered_ = out * (1.f - damping) + filtered_ * damping;
    buffer_[pos_] = x + filtered_ * feedback;
    if (++pos_ == buffer_.size()) pos_ = 0;
    return out;
  }

 private:
  Mono buffer_;
  size_t pos_ = 0;
  float filtered_ = 0.f;
};

class Allpass {
 public:
  explicit Allpass(size_t length) : buffer_(length, 0.f) {}
  float process(float x) {
    const float delayed = buffer_[pos_];
    const float out = delayed - x;
    // An impulse of 1 leaves as -1 at once, then as 1, 0.5, 0.25 and so on, one line length apart.
    buffer_[pos_] = x + delayed * 0.5f;
    if (++pos_ == buffer_.size()) pos_ = 0;
    return out;
  }

 private:
  Mono buffer_;
  size_t pos_ = 0;
};

// One channel; `spread` lengthens every line a little so left and right differ.
class Channel {
 public:
  explicit Channel(size_t spread)
      : combs_{Comb(1116 + spread), Comb(1188 + spread), Comb(1277 + spread),
               Comb(1356 + spread), Comb(1422 + spread), Comb(1491 + spread)},
        allpasses_{Allpass(556 + spread), Allpass(441 + spread), Allpass(341 + spread)} {}

  float process(float x, const RoomSettings& s) {
    float sum = 0.f;
    for (Comb& c : combs_) sum += c.process(x * 0.05f, s.decay, s.damping);
    for (Allpass& a : allpasses_) sum = a.process(sum);
    return sum;
  }

 private:
  std::array<Comb, 6> combs_;
  std::array<Allpass, 3> allpasses_;
};

// Runs one channel over the input (twice for a loop, keeping the second pass).
Mono runChannel(Channel channel, const Mono& input, const RoomSettings& settings, bool loop) {
  if (loop) {
    Mono out(input.size());
    // The first pass only fills the delay lines, and its output is overwritten by the second.
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < input.size(); ++i) out[i] = channel.process(input[i], settings);
    }
    return out;
  }
  Mono out(input.size() + samplesFor(2.5));
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = channel.process(i < input.size() ? input[i] : 0.f, settings);
  }
  return out;
}

}  // namespace

Stereo roomReverb(const Mono& input, const RoomSettings& settings, bool loop) {
  Stereo out;
  // Each thread writes a different channel, and the join must precede the return because the
  // lambda refers to locals.
  std::thread right([&] { out.right = runChannel(Channel(23), input, settings, loop); });
  out.left = runChannel(Channel(0), input, settings, loop);
  right.join();
  return out;
}

}  // namespace soundgen

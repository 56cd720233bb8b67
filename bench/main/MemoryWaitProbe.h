#pragma once
// How long a load takes, at this moment, of a line last touched one
// benchmark iteration ago: a cycle of 256 lines spread at random through
// 4 MB, walked whole on each call. A cold pass meets much of its data and
// code the same way, so on a shared host its figure rises and falls with
// this wait; printed next to the figure, it tells the host's noise from a
// change in the code's cost.
#include <cstddef>
#include <vector>

class MemoryWaitProbe {
 public:
  MemoryWaitProbe();
  // Nanoseconds per load over one walk of the cycle.
  double nanosecondsPerLoad();

 private:
  struct alignas(64) Line {
    const Line* next;
  };
  static constexpr std::size_t kSpread = std::size_t(4) << 20;  // bytes the cycle's lines are spread over
  static constexpr int kCycle = 256;
  std::vector<Line> lines_;
  const Line* first_;
};

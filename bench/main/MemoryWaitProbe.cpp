#include "MemoryWaitProbe.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

MemoryWaitProbe::MemoryWaitProbe() : lines_(kSpread / sizeof(Line)) {
  // Lines in a shuffled order: the hardware's prefetchers cannot guess the
  // next one, so each step waits in full.
  std::vector<std::size_t> order(lines_.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::shuffle(order.begin(), order.end(), std::mt19937(1));
  for (int i = 0; i < kCycle; ++i) lines_[order[i]].next = &lines_[order[(i + 1) % kCycle]];
  first_ = &lines_[order.front()];
}

double MemoryWaitProbe::nanosecondsPerLoad() {
  const Line* line = first_;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCycle; ++i) line = line->next;
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  // The walk ends where it began; reading the end keeps it from being dropped.
  if (line != first_) return 0;
  return spent.count() / kCycle;
}

#include "engine/base/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <vector>

using engine::ParallelFor;

TEST(ParallelForTest, EveryIndexRunsOnceInEveryRound) {
  ParallelFor pool(3);
  EXPECT_EQ(pool.threadCount(), 4u);
  for (int round = 0; round < 300; ++round) {
    int count = 1 + round % 9;
    std::vector<std::atomic<int>> hits(count);
    pool.run(count, [&](int i) { hits[i]++; });
    for (int i = 0; i < count; ++i) ASSERT_EQ(hits[i].load(), 1) << "round " << round << " index " << i;
  }
  pool.run(0, [](int) { FAIL(); });
}

// Each body waits until all four have started: only a pool that really runs
// them at once gets through before the deadline.
TEST(ParallelForTest, BodiesRunAtTheSameTime) {
  ParallelFor pool(3);
  std::mutex m;
  std::condition_variable cv;
  int started = 0;
  std::atomic<int> metAll{0};
  pool.run(4, [&](int) {
    std::unique_lock<std::mutex> lock(m);
    ++started;
    cv.notify_all();
    if (cv.wait_for(lock, std::chrono::seconds(10), [&] { return started == 4; })) metAll++;
  });
  EXPECT_EQ(metAll.load(), 4);
}

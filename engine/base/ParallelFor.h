#pragma once
// Runs a loop body for indices 0 .. count-1 on a few long-lived threads and
// the calling thread, and returns when every index is done. Meant for short,
// even pieces of work (the bands of a frame); bodies must not call run().
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ParallelFor {
 public:
  explicit ParallelFor(unsigned extraThreads);
  ~ParallelFor();
  ParallelFor(const ParallelFor&) = delete;
  ParallelFor& operator=(const ParallelFor&) = delete;

  void run(int count, const std::function<void(int)>& body);
  unsigned threadCount() const { return unsigned(threads_.size()) + 1; }

 private:
  void work();
  // Claims and runs indices of the current round until none is left.
  void drain(std::unique_lock<std::mutex>& lock);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  const std::function<void(int)>* body_ = nullptr;
  int count_ = 0, next_ = 0, done_ = 0;
  uint64_t round_ = 0;
  bool stopping_ = false;
};

}  // namespace engine

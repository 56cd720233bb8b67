/*
 * Shares out indices under one mutex: run() publishes a round, then it and the woken workers claim
 * indices in drain() until none is left. The lock is released only around the body and while
 * waiting.
 */
#include "engine/base/ParallelFor.h"

namespace engine {

ParallelFor::ParallelFor(unsigned extraThreads) {
  for (unsigned i = 0; i < extraThreads; ++i) threads_.emplace_back([this] { work(); });
}

ParallelFor::~ParallelFor() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void ParallelFor::drain(std::unique_lock<std::mutex>& lock) {
  while (next_ < count_) {
    int index = next_++;
    const auto* body = body_;
    lock.unlock();
    (*body)(index);
    lock.lock();
    // Counted after the body returns, so the last finisher, not the last claimer, wakes run().
    if (++done_ == count_) finished_.notify_all();
  }
}

void ParallelFor::run(int count, const std::function<void(int)>& body) {
  if (count <= 0) return;
  std::unique_lock<std::mutex> lock(mutex_);
  body_ = &body;
  count_ = count;
  next_ = done_ = 0;
  ++round_;
  wake_.notify_all();
  drain(lock);
  // Indices claimed by workers may still be running, and `body` must outlive them.
  finished_.wait(lock, [this] { return done_ == count_; });
  body_ = nullptr;
  // A worker that wakes late now finds 0 < 0 false and never touches the cleared body.
  count_ = next_ = done_ = 0;
}

void ParallelFor::work() {
  uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    drain(lock);
  }
}

}  // namespace engine

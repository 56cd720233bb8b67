#pragma once
// The settings store of a benchmark, in a folder of its own process: a
// fixed path is shared by runs at once (two engineers, two builds), and a
// store deleted without its -wal and -shm makes the next open fail with
// "disk I/O error". Opens the store as it is made; closes it and removes
// the folder, companions and all, as it goes.
#include <filesystem>

class BenchStore {
 public:
  BenchStore();
  ~BenchStore();
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

 private:
  std::filesystem::path folder_;
};

#pragma once
// The settings store of a benchmark, in a folder of its own process: a
// fixed path is shared by runs at once (two engineers, two builds), and a
// store deleted without its -wal and -shm makes the next open fail with
// "disk I/O error". Opens the store as it is made; closes it and removes
// the folder, companions and all, as it goes.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/io/UserDefault.h"

class BenchStore {
 public:
  BenchStore() {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    engine::UserDefault::getInstance()->open((folder_ / "UserDefault.sqlite").string());
  }
  ~BenchStore() {
    engine::UserDefault::destroyInstance();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

 private:
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("drupelle-bench-" + std::to_string(getpid()));
};

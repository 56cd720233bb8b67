/*
 * Points the shared UserDefault at a database in a temporary folder named after the process id.
 */
#include "BenchStore.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "engine/io/UserDefault.h"

BenchStore::BenchStore()
    : folder_(std::filesystem::temp_directory_path() / ("drupelle-bench-" + std::to_string(getpid()))) {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  engine::UserDefault::getInstance()->open((folder_ / "UserDefault.sqlite").string());
}

BenchStore::~BenchStore() {
  // Comes before the folder's removal, so the store is not still open on deleted files.
  engine::UserDefault::destroyInstance();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

#include "engine/base/LargePageHeap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The size of the largest heap region the kernel was asked to back with
// large pages ("hg" among its flags), from this process's own map.
std::size_t largestAdvisedHeapRegion() {
  std::ifstream maps("/proc/self/smaps");
  std::string line, name;
  std::size_t size = 0, largest = 0;
  while (std::getline(maps, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "Size:") {
      words >> size;
    } else if (first == "VmFlags:") {
      std::string flag;
      while (words >> flag)
        if (flag == "hg" && name == "[heap]" && size * 1024 > largest) largest = size * 1024;
    } else if (first.find('-') != std::string::npos && first.back() != ':') {
      std::string skip;
      for (int field = 0; field < 4; ++field) words >> skip;
      name.clear();
      words >> name;
    }
  }
  return largest;
}

}  // namespace

TEST(LargePageHeapTest, TheHeapGrowsOnceByARegionAdvisedForLargePages) {
#if !defined(__linux__) || !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "large pages are asked of glibc's heap on Linux only";
#endif
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
    GTEST_SKIP() << "this kernel has no transparent large pages";
  constexpr std::size_t kBytes = std::size_t(16) << 20;
  ASSERT_TRUE(engine::reserveLargePageHeap(kBytes));
  // All of it but the partial large pages at its two ends.
  EXPECT_GE(largestAdvisedHeapRegion(), kBytes - (std::size_t(4) << 20));
  EXPECT_FALSE(engine::reserveLargePageHeap(kBytes)) << "a second call grows the heap again";
  void* block = std::malloc(1 << 20);
  ASSERT_NE(block, nullptr);
  std::free(block);
}

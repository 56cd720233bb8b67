#include "engine/base/LargePageHeap.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define DRUPELLE_LARGE_PAGE_HEAP 1
#endif

namespace engine {

bool reserveLargePageHeap(std::size_t bytes) {
  static bool reserved = false;
  if (reserved) return false;
  reserved = true;
#ifdef DRUPELLE_LARGE_PAGE_HEAP
  constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
  if (bytes < 2 * kLargePage || bytes > std::size_t(INT_MAX)) return false;
  // The heap now grows and gives back its top by the pad, so the region is
  // never handed back while the heap uses any of it. Setting the pad ends
  // the allocator's sliding threshold for blocks of their own mapping; it
  // is fixed at the highest that threshold reaches.
  mallopt(M_TOP_PAD, int(bytes));
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // Blocks under the mmap threshold come from the heap's top; the first one
  // the top cannot hold makes the allocator grow the heap, by the pad.
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  constexpr int kMaxBlocks = 64;
  void* blocks[kMaxBlocks];
  int taken = 0;
  while (taken < kMaxBlocks && reinterpret_cast<std::uintptr_t>(sbrk(0)) == before)
    blocks[taken++] = std::malloc(64 * 1024);
  for (int i = 0; i < taken; ++i) std::free(blocks[i]);
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t start = (before + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = after & ~(kLargePage - 1);
  if (after <= before || end <= start) return false;
  return madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE) == 0;
#else
  (void)bytes;
  return false;
#endif
}

}  // namespace engine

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

#ifdef DRUPELLE_LARGE_PAGE_HEAP
namespace {
std::uintptr_t heapEnd() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }
}  // namespace
#endif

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
  const std::uintptr_t before = heapEnd();
  constexpr int kMaxBlocks = 64;
  void* blocks[kMaxBlocks];
  int taken = 0;
  while (taken < kMaxBlocks && heapEnd() == before)
    blocks[taken++] = std::malloc(64 * 1024);
  for (int i = 0; i < taken; ++i) std::free(blocks[i]);
  // A heap that did not grow leaves no whole large page between the two.
  const std::uintptr_t start = (before + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = heapEnd() & ~(kLargePage - 1);
  if (end <= start) return false;
  return madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE) == 0;
#else
  (void)bytes;
  return false;
#endif
}

}  // namespace engine

#pragma once
// Free lists of small blocks by size, for objects made and dropped by the
// hundred in every move (actions, their lists, timers): a block from malloc
// and back cost more than most of those objects' whole work. Blocks are
// kept for reuse, never handed back. Each thread has its own lists, so a
// block may be freed on any thread. The address sanitizer's builds use
// plain new and delete, so it still sees every use after free.
#include <cstddef>

namespace engine {

namespace smallBlocks {
// Blocks of up to this size come from the lists; larger ones from new.
constexpr std::size_t kLargest = 256;
void* allocate(std::size_t size);
void release(void* block, std::size_t size);
}  // namespace smallBlocks

// A base whose objects (and its subclasses') live in small blocks.
struct PooledAllocation {
  static void* operator new(std::size_t size) { return smallBlocks::allocate(size); }
  static void operator delete(void* block, std::size_t size) { smallBlocks::release(block, size); }
};

// For the short lists and maps that actions and timers keep per node:
// their first few elements then cost no malloc.
template <class T>
struct PooledAllocator {
  using value_type = T;
  PooledAllocator() = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(smallBlocks::allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { smallBlocks::release(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PooledAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const PooledAllocator<U>&) const {
    return false;
  }
};

}  // namespace engine

#pragma once
// Free lists of small blocks by size, for objects made and dropped by the
// hundred in every move (actions): a block from malloc and back cost more
// than most of those objects' whole work. Blocks are kept for reuse, never
// handed back. Each thread has its own lists, so a block may be freed on
// any thread. The address sanitizer's builds use plain new and delete, so
// it still sees every use after free.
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

}  // namespace engine

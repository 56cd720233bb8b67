#include "engine/base/SmallBlockPool.h"

#include <new>

namespace engine {
namespace smallBlocks {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kChunkBytes = 16 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  FreeBlock* heads[kClasses] = {};
};

thread_local Lists lists;

std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// Cuts a fresh chunk into blocks of one class and keeps all but the first.
void* refill(std::size_t cls) {
  const std::size_t blockBytes = (cls + 1) * kGrain;
  char* chunk = static_cast<char*>(::operator new(kChunkBytes));
  const std::size_t count = kChunkBytes / blockBytes;
  for (std::size_t i = count - 1; i >= 1; --i) {
    auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockBytes);
    block->next = lists.heads[cls];
    lists.heads[cls] = block;
  }
  return chunk;
}

}  // namespace

void* allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t cls = classOf(size);
  FreeBlock* block = lists.heads[cls];
  if (!block) return refill(cls);
  lists.heads[cls] = block->next;
  return block;
}

void release(void* block, std::size_t size) {
  if (!block) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  auto* freed = static_cast<FreeBlock*>(block);
  const std::size_t cls = classOf(size);
  freed->next = lists.heads[cls];
  lists.heads[cls] = freed;
}

}  // namespace smallBlocks
}  // namespace engine

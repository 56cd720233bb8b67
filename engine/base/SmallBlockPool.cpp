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
  // The uncut rest of each class's newest chunk: cutting a block as it is
  // first needed costs nothing per block that is never used.
  char* fresh[kClasses] = {};
  char* freshEnd[kClasses] = {};
};

thread_local Lists lists;

std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// Out of line, so that taking a free block stays a few instructions.
__attribute__((noinline)) void* cut(std::size_t cls) {
  const std::size_t blockBytes = (cls + 1) * kGrain;
  char*& fresh = lists.fresh[cls];
  if (!fresh || std::size_t(lists.freshEnd[cls] - fresh) < blockBytes) {
    fresh = static_cast<char*>(::operator new(kChunkBytes));
    lists.freshEnd[cls] = fresh + kChunkBytes;
  }
  void* block = fresh;
  fresh += blockBytes;
  return block;
}

}  // namespace

void* allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t cls = classOf(size);
  FreeBlock* block = lists.heads[cls];
  if (!block) return cut(cls);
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

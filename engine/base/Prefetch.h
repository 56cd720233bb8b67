#pragma once
// Asking memory for a line ahead of use, so that the waits of a burst of
// cold objects overlap instead of following each other.

namespace engine {

// For a line about to be written (and read). The empty volatile statement
// ties the request to the code around it: the optimizer drops a loop whose
// only work is a bare prefetch.
inline void prefetchForWrite(const void* line) {
  __builtin_prefetch(line, 1);
  asm volatile("" : : "r"(line));
}

}  // namespace engine

#pragma once
// The objects of a board (candies and their part nodes, effects, actions,
// score labels) lie spread over megabytes of heap. On 4 KB pages a move's
// pass walks the page tables for hundreds of them, and in a virtual machine
// each walk is a two-level one. Growing the heap once, as one region the
// kernel may back with 2 MB pages, takes those walks away.
#include <cstddef>

namespace engine {

// Grows the heap by `bytes` and asks for large pages over the new region,
// where the platform's allocator and kernel offer them. From then on the
// heap keeps that much room above its use, since a top given back and
// regrown would come back on small pages. Only address space is taken:
// pages are still filled as they are first used. A program calls it once,
// first thing; later calls do nothing. Returns whether the region was
// advised.
bool reserveLargePageHeap(std::size_t bytes = std::size_t(64) << 20);

}  // namespace engine

#pragma once
// Pairs the elements two sequences keep in common, in order: a longest
// common subsequence, found by the greedy diff (Myers), whose cost grows
// with the length times the number of differences. Meant for sequences
// that differ in a few places (one frame's draws and the next one's), so
// it gives up past a bound on the differences.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// (index in a, index in b) of every kept element, both increasing. False,
// with no pairs, when more than `mostEdits` elements would have to be
// removed from a and added from b.
bool matchInOrder(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b, size_t mostEdits,
                  std::vector<std::pair<uint32_t, uint32_t>>& pairs);

}  // namespace engine

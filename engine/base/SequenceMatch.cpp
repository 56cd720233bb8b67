#include "engine/base/SequenceMatch.h"

#include <algorithm>

namespace engine {

bool matchInOrder(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b, size_t mostEdits,
                  std::vector<std::pair<uint32_t, uint32_t>>& pairs) {
  pairs.clear();
  const size_t n = a.size(), m = b.size();
  size_t head = 0;
  while (head < n && head < m && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < n - head && tail < m - head && a[n - 1 - tail] == b[m - 1 - tail]) ++tail;
  const int rows = int(n - head - tail), cols = int(m - head - tail);
  const int most = int(std::min<size_t>(mostEdits, size_t(rows) + size_t(cols)));

  // furthest[k]: the furthest row reached on diagonal k = row - col with
  // d edits. Before each round, the rows of diagonals -d-1 .. d+1 are kept,
  // to walk back the path that ended.
  std::vector<int> furthest(size_t(2 * most + 3), 0);
  const int zero = most + 1;
  std::vector<int> history;
  std::vector<size_t> roundStart;
  auto at = [&](int row, int col) { return a[head + size_t(row)] == b[head + size_t(col)]; };
  int edits = -1;
  for (int d = 0; d <= most && edits < 0; ++d) {
    roundStart.push_back(history.size());
    history.insert(history.end(), furthest.begin() + (zero - d - 1), furthest.begin() + (zero + d + 2));
    for (int k = -d; k <= d; k += 2) {
      int row = (k == -d || (k != d && furthest[zero + k - 1] < furthest[zero + k + 1])) ? furthest[zero + k + 1]
                                                                                         : furthest[zero + k - 1] + 1;
      int col = row - k;
      while (row < rows && col < cols && at(row, col)) ++row, ++col;
      furthest[zero + k] = row;
      if (row >= rows && col >= cols) {
        edits = d;
        break;
      }
    }
  }
  if (edits < 0) return false;

  for (size_t i = 0; i < head; ++i) pairs.emplace_back(uint32_t(i), uint32_t(i));
  const size_t middle = pairs.size();
  int row = rows, col = cols;
  for (int d = edits; d > 0; --d) {
    const int* before = history.data() + roundStart[size_t(d)] + d + 1;  // before[k], k in -d-1 .. d+1
    const int k = row - col;
    const int from = (k == -d || (k != d && before[k - 1] < before[k + 1])) ? k + 1 : k - 1;
    const int fromRow = before[from], fromCol = fromRow - from;
    // Back along the shared run that followed this round's one edit.
    while (row > fromRow && col > fromCol) {
      --row, --col;
      pairs.emplace_back(uint32_t(head + size_t(row)), uint32_t(head + size_t(col)));
    }
    row = fromRow, col = fromCol;
  }
  while (row > 0) {  // the run the first round began with
    --row, --col;
    pairs.emplace_back(uint32_t(head + size_t(row)), uint32_t(head + size_t(col)));
  }
  std::reverse(pairs.begin() + long(middle), pairs.end());
  for (size_t i = 0; i < tail; ++i) pairs.emplace_back(uint32_t(n - tail + i), uint32_t(m - tail + i));
  return true;
}

}  // namespace engine

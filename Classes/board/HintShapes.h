#pragma once
// The shapes the hint search looks for: two of a type already in line, and
// the swaps that would complete a line with them. The board model and the
// play screen search with the same table.
#include <vector>

#include "node/BoardTypes.h"

// A swap that completes a line: the mover of the line's type swaps with the
// partner, which leaves its cell towards it. Offsets from the scanned cell.
struct TipPattern {
  int moverRow, moverCol;
  int partnerRow, partnerCol;
  SlideDirection partnerLeaves;
};

// Two of a type already in line: the scanned cell and the one at `other`.
struct TipShape {
  int otherRow, otherCol;
  std::vector<TipPattern> patterns;
};

const std::vector<TipShape>& tipShapes();

#pragma once
// What the swap asks of a running tutorial: only its highlighted cell may
// be the target of a guided move, and a move it accepts advances it.
#include "node/BoardGeometry.h"

class GuidedMove {
 public:
  virtual ~GuidedMove() = default;
  virtual bool isHighLightNode(int row, int col) = 0;
  virtual bool isHelpOptOk(const BoardPos& first, const BoardPos& second) = 0;
  virtual void nextHelpOpt() = 0;
};

#pragma once
// Where the board's rules draw their random numbers: the refill's types,
// the start's fill and the reshuffle. The game hands it its one random
// source; tests hand it a script.
class BoardRandom {
 public:
  virtual ~BoardRandom() = default;
  // A draw in 0 .. n - 1 (n > 0).
  virtual int below(int n) = 0;
};

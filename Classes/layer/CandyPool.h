#pragma once
// Candies whose leave has ended wait here for the refill instead of being
// destroyed: a parked candy is a blank again (Candy::recycle), off the
// board, so nothing that walks the board node or the grid meets it. The
// refill makes its new pieces from parked candies, and from the stock's
// blanks when none waits. Every candy the pool hands out takes its
// pictures from the pool's table, looked up once a level.
//
// Parked candies were made under the search paths of their day: when those
// change, the waiting ones are dropped, as the stock drops its reads.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "layer/PlayStocks.h"
#include "node/Candy.h"

class CandyPool {
 public:
  // `stocks` belong to the pool's owner (the play layer) and outlive it.
  explicit CandyPool(PlayStocks& stocks);

  // Takes `candy` off its parent and keeps it for the refill. The caller
  // must not hold it as anything but a blank from now on.
  void park(Candy* candy);
  // What Candy::createCandy makes, from a parked candy or a blank.
  engine::RefPtr<Candy> newCandy(int row, int col, CandyType type);
  engine::RefPtr<Candy> newCandy(int row, int col, MapType tile, CandyType drawn);
  size_t size() const { return parked_.size(); }

 private:
  engine::RefPtr<Candy> blank();

  PlayStocks& stocks_;
  engine::RefPtr<CandyPictures> pictures_;
  std::vector<engine::RefPtr<Candy>> parked_;
  uint64_t searchPaths_ = 0;  // version the parked candies were made under
  bool picturesFound_ = false;
};

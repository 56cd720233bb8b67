#pragma once
// Candies whose leave has ended wait here for the refill instead of being
// destroyed. A parked candy is a blank again (Candy::park), hidden where
// it stood on the board: parking it and taking it back never leave or
// enter the scene, and nothing that reads the grid meets it. The refill
// makes its new pieces from parked candies, and from new blanks when none
// waits. Every candy the pool hands out takes its pictures from the pool's
// table, looked up once a level.
//
// Parked candies were made under the search paths of their day: when those
// change, the waiting ones are dropped.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "node/Candy.h"

class CandyPool {
 public:
  CandyPool();

  // Hides `candy` where it is and keeps it for the refill. The caller must
  // not hold it as anything but a blank from now on.
  void park(Candy* candy);
  // What Candy::createCandy makes, from a parked candy or a blank, off any parent.
  engine::RefPtr<Candy> newCandy(int row, int col, CandyType type);
  engine::RefPtr<Candy> newCandy(int row, int col, MapType tile, CandyType drawn);
  // The same, shown on `board` at z-order `z`, drawn over its equals as a
  // candy just added; a candy parked there never leaves it for this.
  Candy* newCandyOn(engine::Node* board, int z, int row, int col, CandyType type);
  size_t size() const { return parked_.size(); }

 private:
  // A parked candy (still on its board, shown) or a new blank.
  engine::RefPtr<Candy> take();
  void dropParked();

  engine::RefPtr<CandyPictures> pictures_;
  std::vector<engine::RefPtr<Candy>> parked_;
  uint64_t searchPaths_ = 0;  // version the parked candies were made under
  bool picturesFound_ = false;
};

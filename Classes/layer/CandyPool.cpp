#include "layer/CandyPool.h"

#include "engine/io/FileUtils.h"

namespace {
// More than a board's worth never waits at once: a pass frees at most every
// cell, and the refill after it takes them all back.
constexpr size_t kMostParked = 81;
}  // namespace

CandyPool::CandyPool(PlayStocks& stocks) : stocks_(stocks), pictures_(CandyPictures::create()) {
  parked_.reserve(kMostParked);
}

void CandyPool::park(Candy* candy) {
  if (!candy) return;
  engine::RefPtr<Candy> keep(candy);
  candy->recycle();
  const uint64_t paths = engine::FileUtils::getInstance()->getSearchPathsVersion();
  if (paths != searchPaths_) {
    parked_.clear();
    searchPaths_ = paths;
  }
  if (parked_.size() < kMostParked) parked_.push_back(std::move(keep));
}

engine::RefPtr<Candy> CandyPool::blank() {
  // The first candy is the level's first: the board is being built.
  if (!picturesFound_) {
    picturesFound_ = true;
    pictures_->findAll();
  }
  engine::RefPtr<Candy> candy;
  if (!parked_.empty() && engine::FileUtils::getInstance()->getSearchPathsVersion() == searchPaths_) {
    candy = std::move(parked_.back());
    parked_.pop_back();
  } else {
    parked_.clear();
    candy = stocks_.newBlank();
  }
  if (candy) candy->usePictures(pictures_.get());
  return candy;
}

engine::RefPtr<Candy> CandyPool::newCandy(int row, int col, CandyType type) {
  return Candy::createCandy(blank(), row, col, type);
}

engine::RefPtr<Candy> CandyPool::newCandy(int row, int col, MapType tile, CandyType drawn) {
  return Candy::createCandy(blank(), row, col, tile, drawn);
}

/*
 * Recycles candies between those leaving a board and those refilling it. park() stacks a blanked
 * candy; the newCandy calls draw through take(), which pops the last one parked or makes a blank,
 * and let Candy::createCandy give it its place and type. Both ends compare the search path version
 * before they touch the stack.
 */
#include "layer/CandyPool.h"

#include "engine/io/FileUtils.h"

namespace {
// More than a board's worth never waits at once: a pass frees at most every
// cell, and the refill after it takes them all back.
constexpr size_t kMostParked = 81;
}  // namespace

CandyPool::CandyPool() : pictures_(CandyPictures::create()) { parked_.reserve(kMostParked); }

void CandyPool::dropParked() {
  for (auto& candy : parked_) candy->removeFromParent();
  parked_.clear();
}

void CandyPool::park(Candy* candy) {
  if (!candy || candy->isParked()) return;
  const uint64_t paths = engine::FileUtils::getInstance()->getSearchPathsVersion();
  if (paths != searchPaths_) {
    dropParked();
    searchPaths_ = paths;
  }
  if (parked_.size() >= kMostParked) {
    candy->removeFromParent();
    return;
  }
  candy->park();
  parked_.emplace_back(candy);
}

engine::RefPtr<Candy> CandyPool::take() {
  // The first candy is the level's first: the board is being built.
  if (!picturesFound_) {
    picturesFound_ = true;
    pictures_->findAll();
  }
  engine::RefPtr<Candy> candy;
  // searchPaths_ stays as it is here: the stack is now empty, and the next park() stores the new
  // version.
  if (!parked_.empty() && engine::FileUtils::getInstance()->getSearchPathsVersion() != searchPaths_) dropParked();
  if (!parked_.empty()) {
    candy = std::move(parked_.back());
    parked_.pop_back();
    candy->unpark();
  } else {
    candy = Candy::createBlank();
  }
  if (candy) candy->usePictures(pictures_.get());
  return candy;
}

engine::RefPtr<Candy> CandyPool::newCandy(int row, int col, CandyType type) {
  engine::RefPtr<Candy> candy = take();
  // A parked candy still hangs on its old board; it is detached here because the caller places it.
  if (candy) candy->removeFromParent();
  return Candy::createCandy(std::move(candy), row, col, type);
}

engine::RefPtr<Candy> CandyPool::newCandy(int row, int col, MapType tile, CandyType drawn) {
  engine::RefPtr<Candy> candy = take();
  if (candy) candy->removeFromParent();
  return Candy::createCandy(std::move(candy), row, col, tile, drawn);
}

Candy* CandyPool::newCandyOn(engine::Node* board, int z, int row, int col, CandyType type) {
  engine::RefPtr<Candy> candy = Candy::createCandy(take(), row, col, type);
  if (!candy) return nullptr;
  if (candy->getParent() == board) {
    board->reorderChild(candy.get(), z);
  } else {
    // The reference in `candy` keeps it alive between leaving one parent and joining the next.
    candy->removeFromParent();
    board->addChild(candy.get(), z);
  }
  return candy.get();
}

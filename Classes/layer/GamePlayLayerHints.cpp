// One search for a swap that makes a line: it tells a dead board at the end
// of a move and points the player at a move after seven quiet seconds. A
// dead board is announced and reshuffled by random pairwise swaps.
#include <algorithm>

#include "app/GameRandom.h"
#include "board/HintShapes.h"
#include "layer/GamePlayLayer.h"

namespace {

constexpr const char* kTipTimer = "startTip";
constexpr float kTipInterval = 7.0f;

// Plain and colour candies and the merge pieces can make lines.
bool makesLines(CandyType type) {
  return (type >= CANDY_1 && type <= CANDY_COLOR) || (type >= CANDY_BARFIX_1 && type <= CANDY_BARFIX_3);
}

}  // namespace

std::vector<GamePlayLayer::HintMove> GamePlayLayer::findHintMoves(bool firstOnly) const {
  std::vector<HintMove> moves;
  for (int row = 0; row < rowCount; ++row) {
    for (int col = 0; col < colCount; ++col) {
      Candy* first = getCandyByRowCol(row, col);
      if (!first || !makesLines(first->getCandyType())) continue;
      const CandyType type = first->getCandyType();
      for (const TipShape& shape : tipShapes()) {
        Candy* second = getCandyByRowCol(row + shape.otherRow, col + shape.otherCol);
        if (!second || second->getCandyType() != type) continue;
        for (const TipPattern& p : shape.patterns) {
          Candy* mover = getCandyByRowCol(row + p.moverRow, col + p.moverCol);
          Candy* partner = getCandyByRowCol(row + p.partnerRow, col + p.partnerCol);
          if (!mover || !partner || mover->getCandyType() != type || !partner->isCanSwapItem() ||
              mover->getIsIceLocked() || partner->getIsIceLocked() ||
              !isSlide(row + p.partnerRow, col + p.partnerCol, p.partnerLeaves))
            continue;
          moves.push_back({BoardPos(partner->getRow(), partner->getCol()),
                           BoardPos(mover->getRow(), mover->getCol()),
                           {mover, first, second}});
          if (firstOnly) return moves;
        }
      }
    }
  }

  // A colour candy goes with any candy it can reach.
  struct Reach {
    int row, col;
    SlideDirection direction;
  };
  static const Reach reaches[] = {{-1, 0, SLIDE_DOWN}, {0, -1, SLIDE_LEFT}, {1, 0, SLIDE_UP}, {0, 1, SLIDE_RIGHT}};
  for (int row = 0; row < rowCount; ++row) {
    for (int col = 0; col < colCount; ++col) {
      Candy* colour = getCandyByRowCol(row, col);
      if (!colour || colour->getCandyType() != CANDY_COLOR || colour->getIsIceLocked()) continue;
      for (const Reach& r : reaches) {
        Candy* other = getCandyByRowCol(row + r.row, col + r.col);
        if (!other || !other->isCandy() || other->getIsIceLocked() || !isSlide(row, col, r.direction)) continue;
        moves.push_back({BoardPos(row, col), BoardPos(other->getRow(), other->getCol()), {colour, other}});
        if (firstOnly) return moves;
      }
    }
  }
  return moves;
}

bool GamePlayLayer::automaticallyTip(bool show) {
  const std::vector<HintMove> moves = findHintMoves(true);
  if (moves.empty()) return false;
  if (show)
    for (Candy* piece : moves.front().shown) piece->doTipAction();
  return true;
}

void GamePlayLayer::startTip(float) {
  // While the tutorial guides a move, its hand is the hint: another one would
  // point at a swap the tutorial refuses.
  if (!newComerHelp) automaticallyTip(true);
}

void GamePlayLayer::startTipTimer() {
  if (!isScheduled(kTipTimer)) schedule([this](float dt) { startTip(dt); }, kTipInterval, kTipTimer);
}

void GamePlayLayer::stopTipTimer() { unschedule(kTipTimer); }

void GamePlayLayer::addNoPossibleMoveHint() {
  refreshing_ = true;
  // Without its banner the reshuffle still comes.
  if (!addCentredBanner("ui/NoPossibleMove.ccbi")) addNoPossibleMoveHintCallback(nullptr);
}

void GamePlayLayer::addNoPossibleMoveHintCallback(engine::Node* banner) {
  if (banner) banner->removeFromParent();
  refreshCandy();
}

void GamePlayLayer::refreshCandy() {
  std::vector<Candy*> movable;
  for (Candy* candy : candyGrid) {
    if (candy && candy->isCandy() && candy->getCandyType() != CANDY_COLOR && !candy->isColor() &&
        !candy->getIsBubbleCandy() && !candy->getIsIceLocked() && candy->getComboMode() == COMBO_NONE)
      movable.push_back(candy);
  }
  needAnimationCheck_ = true;
  const bool oneKind = std::all_of(movable.begin(), movable.end(), [&](const Candy* candy) {
    return candy->getCandyType() == movable.front()->getCandyType();
  });
  if (movable.size() < 2 || oneKind) {
    // Nothing to shuffle (candies of one kind swap into the same board): no
    // swap's end would release the board, so it is released here, and the
    // dead board is not announced again, over and over, until it changes.
    refreshing_ = false;
    reshuffleStuck_ = true;
    return;
  }
  while (movable.size() >= 2) {
    const int n = int(movable.size());
    int a = randomBelow(n), b = randomBelow(n);
    while (a == b) {
      a = randomBelow(n);
      b = randomBelow(n);
    }
    swapNoMove(movable[size_t(a)], movable[size_t(b)]);
    movable.erase(movable.begin() + std::max(a, b));
    movable.erase(movable.begin() + std::min(a, b));
  }
}

std::vector<BoardPos> GamePlayLayer::getValidCandyArray() const {
  std::vector<BoardPos> cells;
  for (Candy* candy : candyGrid)
    if (candy && candy->isCanDropItem(false)) cells.emplace_back(candy->getRow(), candy->getCol());
  return cells;
}

// One search for a swap that makes a line: it tells a dead board at the end
// of a move and points the player at a move after seven quiet seconds. A
// dead board is announced and reshuffled by random pairwise swaps.
#include <algorithm>

#include "app/GameRandom.h"
#include "board/HintSearch.h"
#include "layer/GamePlayLayer.h"

namespace {

constexpr const char* kTipTimer = "startTip";
constexpr float kTipInterval = 7.0f;

}  // namespace

std::vector<GamePlayLayer::HintMove> GamePlayLayer::findHintMoves(bool firstOnly) const {
  std::vector<HintMove> moves;
  if (candyGrid.size() != size_t(kBoardRows * kBoardCols)) return moves;  // no board yet
  struct Cells {
    const GamePlayLayer& layer;
    Candy* const* grid;
    const Candy* piece(int row, int col) const { return isInsideBoard(row, col) ? grid[cellIndex(row, col)] : nullptr; }
    static int type(const Candy& candy) { return candy.getCandyType(); }
    static bool canMove(const Candy& candy) { return candy.isCanSwapItem(); }
    static bool iceLocked(const Candy& candy) { return candy.getIsIceLocked(); }
    bool isSlide(int row, int col, SlideDirection direction) const { return layer.isSlide(row, col, direction); }
  };
  searchHints(Cells{*this, candyGrid.data()}, firstOnly,
              [&](BoardPos from, BoardPos to, std::initializer_list<BoardPos> shown) {
                HintMove move{from, to, {}};
                for (const BoardPos& cell : shown) move.shown.push_back(getCandyByRowCol(cell.first, cell.second));
                moves.push_back(std::move(move));
              });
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

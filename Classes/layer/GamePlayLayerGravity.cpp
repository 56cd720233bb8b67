// Gravity and refill. The whole board settles in the model in one call:
// straight falls, diagonal slides past what cannot move, falls through
// holes where the level allows it, and new candies at the top of the entry
// columns. Each move is a drop point of the moving candy; only at the end
// do the candies start falling along their points.
#include <algorithm>

#include "app/GameRandom.h"
#include "layer/GamePlayLayer.h"

namespace {
constexpr int kEntryColumns = 1, kBubbleColumns = 2, kCakeColumns = 3;
// A settle round moves at least one candy while a vacancy is reachable, so
// no ordinary board needs more; the bound keeps an odd shape from spinning.
constexpr int kMostRounds = 81;
}  // namespace

void GamePlayLayer::readFallGates() {
  fallGates = FallGates();
  if (zhuziList.empty()) return;  // no bar closes anything
  fallGates.any = true;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      if (!isSlide(row, col, SLIDE_DOWN)) fallGates.closedDown.set(size_t(cellIndex(row, col)));
      if (!isSlide(row, col, SLIDE_UP)) fallGates.closedUp.set(size_t(cellIndex(row, col)));
    }
  }
}

bool GamePlayLayer::CanDropToNode(int row, int col) const {
  if (!isInsideBoard(row, col)) return false;
  if (row == dropRow[size_t(col)] && brickHolds(row, col) == 0 && iceLockedCount(row, col) == 0 &&
      levelRules.isDropWithCol(kEntryColumns, col))
    return true;
  Candy* piece = getCandyByRowCol(row, col);
  if (!piece) {
    if (CanDropToNode(row + 1, col) && opensUp(row, col)) return true;
    // Diagonal feeds ignore bars.
    return CanDropToNode(row + 1, col - 1) || CanDropToNode(row + 1, col + 1);
  }
  if (piece->isCanDropItem(false)) return !piece->getIsIceLocked() && opensDown(row, col);
  return levelRules.isDrop && !piece->getIsBrickHold() && CanDropToNode(row + 1, col) && opensUp(row, col);
}

bool GamePlayLayer::fillFromAbove(int row, int col) {
  if (!isInsideBoard(row, col)) return false;
  const int top = dropRow[size_t(col)];
  if (row == top && brickHolds(row, col) == 0 && iceLockedCount(row, col) == 0 &&
      levelRules.isDropWithCol(kEntryColumns, col))
    return true;  // the next vertical pass enters a new candy here
  for (int k = row + 1; k - 1 < top && k < rowCount; ++k) {
    if (!opensDown(k, col)) return false;
    Candy* piece = getCandyByRowCol(k, col);
    if (!piece) continue;
    if (piece->isCanDropItem(false)) {
      if (piece->getIsIceLocked()) return false;
      swapCandyInfo(BoardPos(k, col), BoardPos(row, col));
      piece->addDropPoint(BoardPos(row, col));
      notePath(row, col);
      return true;
    }
    if (!levelRules.isDrop || piece->getIsBrickHold()) return false;
  }
  return false;
}

bool GamePlayLayer::dropCandyToDown(const BoardPos& from, const BoardPos& to) {
  for (BoardPos source = from;; ++source.first) {
    if (!isInsideBoard(source.first, source.second) || !isInsideBoard(to.first, to.second)) return false;
    Candy* piece = getCandyByRowCol(source.first, source.second);
    if (!piece) return false;
    if (piece->isCanDropItem(false)) {
      if (piece->getIsIceLocked()) return false;
      swapCandyInfo(source, to);
      piece->addDropPoint(to);
      notePath(to.first, to.second);
      return true;
    }
    // A hole the level lets candies fall through: pull from above it.
    if (!levelRules.isDrop || piece->getIsBrickHold()) return false;
  }
}

void GamePlayLayer::AddNewDropItem(int row, int col, const engine::Vec2& start) {
  CandyType type = levelRules.randomCandyType();
  bool bubble = false;
  if (levelRules.isDropWithCol(kBubbleColumns, col) && isTarget(GOAL_BUBBLE)) {
    const int present = getOverBubble(), wanted = getOverGoals(GOAL_BUBBLE);
    if (present == 0) bubble = wanted > 0;
    if (present == 1 && present < wanted) bubble = randomBelow(50) == 5;
  }
  if (levelRules.isDropWithCol(kCakeColumns, col) && isTarget(GOAL_CAKE)) {
    const int present = getOverCandy(CANDY_CAKE), wanted = getOverGoals(GOAL_CAKE);
    if (present == 0 && wanted > 0) type = CANDY_CAKE;
    if (present == 1 && present < wanted && randomBelow(20) == 5) type = CANDY_CAKE;
  }
  Candy* candy = candyPool->newCandyOn(boardNode.get(), 4, row, col, type);
  if (!candy) return;
  if (bubble) candy->setIsBubbleCandy(true);
  candy->setPosition(start);
  candy->setIsNewAddDrop(true);
  setCandyAt(row, col, candy);
  candy->addDropPoint(BoardPos(row, col));
}

void GamePlayLayer::enterNewCandy(int row, int col, std::array<int, 9>& entered) {
  if (!levelRules.isDropWithCol(kEntryColumns, col)) return;
  int& file = entered[size_t(col)];
  if (file == -1) file = dropRow[size_t(col)] - row;
  // New candies of a column start above its top cell and fall in a closed file.
  const engine::Vec2 start = cellCentre(row, col) + engine::Vec2(0, float(file + 1) * kCellSize);
  AddNewDropItem(row, col, start);
  notePath(row, col);
}

void GamePlayLayer::verticalFillPass(std::array<int, 9>& entered) {
  if (candyGrid.size() != size_t(kBoardRows * kBoardCols)) return;  // no board yet
  Candy** cells = candyGrid.data();
  for (int col = 0; col < colCount; ++col) {
    const int top = std::min(dropRow[size_t(col)], rowCount - 1);
    // The cells from above the row being filled up to `resume` were passed
    // over by the last search and nothing has changed them since, so the
    // next empty row searches on from there: one walk up the column.
    int resume = 0;
    for (int row = 0; row <= top; ++row) {
      if (cells[cellIndex(row, col)]) continue;
      if (row == top) {
        enterNewCandy(row, col, entered);
        continue;
      }
      int k = std::max(row + 1, resume);
      for (; k <= top; ++k) {
        // A bar under cell k closes the way down, also for a new candy.
        if (!opensDown(k, col)) break;
        Candy* piece = cells[cellIndex(k, col)];
        if (!piece) {
          if (k < top) continue;
          enterNewCandy(row, col, entered);
          break;
        }
        if (piece->isCanDropItem(false)) {
          if (!piece->getIsIceLocked()) {
            cells[cellIndex(row, col)] = piece;
            cells[cellIndex(k, col)] = nullptr;
            piece->setRowAndCol(row, col);
            piece->addDropPoint(BoardPos(row, col));
            notePath(row, col);
          }
          break;
        }
        if (!levelRules.isDrop || piece->getIsBrickHold()) break;
      }
      resume = k;
    }
  }
}

bool GamePlayLayer::diagonalFillPass(bool fromLeft, std::array<int, 9>& entered) {
  bool moved = false;
  const int side = fromLeft ? -1 : 1;
  for (int row = 0; row < rowCount; ++row) {
    for (int step = 0; step < colCount; ++step) {
      const int col = fromLeft ? step : colCount - 1 - step;
      if (getCandyByRowCol(row, col) || !CanDropToNode(row, col) || fillFromAbove(row, col)) continue;
      if (!dropCandyToDown(BoardPos(row + 1, col + side), BoardPos(row, col))) continue;
      entered[size_t(col + side)] += 1;
      moved = true;
      break;  // at most one diagonal move per row
    }
  }
  return moved;
}

bool GamePlayLayer::anyReachableVacancy() const {
  for (int row = 0; row < rowCount; ++row)
    for (int col = 0; col < colCount; ++col)
      if (!getCandyByRowCol(row, col) && CanDropToNode(row, col)) return true;
  return false;
}

void GamePlayLayer::fillVacancies() {
  needAnimationCheck_ = true;
  readFallGates();
  pathCells = {};
  for (Candy* candy : candyGrid)
    if (candy) candy->setDropPoints({});
  std::array<int, 9> entered;
  entered.fill(-1);
  for (int round = 0; round < kMostRounds; ++round) {
    verticalFillPass(entered);
    if (std::find(candyGrid.begin(), candyGrid.end(), nullptr) == candyGrid.end()) break;  // no room to slide into
    if (!diagonalFillPass(true, entered)) diagonalFillPass(false, entered);
    if (!anyReachableVacancy()) break;
  }
  // A piece given a path ends in a cell noted for it, and a piece that
  // moved on left its old cell empty or to another piece with a path.
  forEachPathCandy([](Candy* candy) { candy->drop(); });
}

int GamePlayLayer::getOverBubble() const {
  int count = 0;
  for (Candy* candy : candyGrid)
    if (candy && candy->getIsBubbleCandy()) ++count;
  return count;
}

int GamePlayLayer::getOverCandy(CandyType type) const {
  int count = 0;
  for (Candy* candy : candyGrid)
    if (candy && candy->getCandyType() == type) ++count;
  return count;
}

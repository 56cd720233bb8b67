// The finger on the board: choosing a candy, dragging it into a neighbour's
// square, the bar test, the swap and its undo, and the exchanges used by
// the reshuffle and by gravity.
#include "app/MusicDefine.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "layer/GamePlayLayer.h"
#include "layer/GuidedMove.h"
#include "node/SlideRules.h"
#include "node/ToolNames.h"

namespace {

// Turns a finger drag into at most one accepted swap, or a tap into the use of an armed prop.
// onTouchBegan keeps the pressed candy in swapCandyA; onTouchMoved waits until the finger is
// inside an adjoining square, stores that candy in swapCandyB and goes through swapPieces to
// swapCandy. There the grid is exchanged first and judged afterwards, so a useless swap is undone
// in the grid while the pictures just travel out and back. canTouch_ is cleared when a swap
// starts, and hasSwapped_ blocks a second one until the finger lifts.
constexpr float kSwapTime = 0.2f;

// The candy's picture rectangle, moved by (dx, dy) picture sizes.
engine::Rect pictureRect(const Candy* candy, float dx, float dy) {
  const engine::Vec2& p = candy->getPosition();
  const engine::Size& s = candy->getContentSize();
  // The position is the picture's centre, so half the size is taken off: a 70 by 70 candy at (100,
  // 100) with dx = 1 covers x from 135 to 205.
  return engine::Rect(p.x - s.width / 2 + dx * s.width, p.y - s.height / 2 + dy * s.height, s.width, s.height);
}

}  // namespace

bool GamePlayLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
  swapCandyA = nullptr;
  swapCandyB = nullptr;
  // A prop's effect still works on the board: no swap and no second prop meanwhile.
  if (!canTouch_ || propPlaying_ || !boardNode) return false;
  Candy* candy = candyOfPoint(boardNode->convertToNodeSpace(touch->getLocation()));
  swapCandyA = candy;
  if (!toolSelected_) {
    // The touch is still accepted without swapCandyA, but onTouchMoved then returns at once, so a
    // drag from an empty, fixed or iced square does nothing.
    if (candy && (!candy->isCanSwapItem() || candy->getIsIceLocked())) swapCandyA = nullptr;
    return true;
  }

  // An armed prop is used or dropped by this touch, whatever it lands on.
  if (selectedTool_ != TOOL_NONE && candy) {
    const bool iced = candy->getIsIceLocked();
    const bool mergeType = candy->getCandyType() >= CANDY_BARFIX_1 && candy->getCandyType() <= CANDY_BARFIX_3;
    if (candy->isCandy() && !iced) {
      // The prop handlers read propRow and propCol, some of them only when their effect ends, so
      // the cell is stored before the call.
      propRow = candy->getRow();
      propCol = candy->getCol();
      reportToolUseInfo(toolAnalyticsName(selectedTool_));
      playPropsAction(selectedTool_);
    } else if (candy->isCandy() || candy->isDessert() || candy->getIsBrickHold() || (mergeType && iced)) {
      // Only the hammer strikes through ice, a brick or a dessert.
      propRow = candy->getRow();
      propCol = candy->getCol();
      if (selectedTool_ == TOOL_HAMMER) {
        reportToolUseInfo(toolAnalyticsName(TOOL_HAMMER));
        playPropsAction(TOOL_HAMMER);
      }
    }
  }
  if (borderLayer) borderLayer->stopBorderEffect();
  if (toolMaskLayer) toolMaskLayer->setVisible(false);
  // The prop is disarmed even when nothing was struck; finishPropUse is what spends it, so a
  // missed tap costs none.
  toolSelected_ = false;
  return false;
}

void GamePlayLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (!swapCandyA || !canTouch_ || hasSwapped_) return;
  Candy* a = swapCandyA.get();
  const int row = a->getRow(), col = a->getCol();
  const engine::Vec2 p = boardNode->convertToNodeSpace(touch->getLocation());
  struct Neighbour {
    float dx, dy;
    int row, col;
    bool exists;
    SlideDirection direction;
  };
  // The four squares form a cross, so a finger still on the candy or gone off diagonally matches
  // none and the drag waits.
  const Neighbour squares[] = {
      {0, 1, row + 1, col, row + 1 < rowCount, SLIDE_UP},
      {0, -1, row - 1, col, row > 0, SLIDE_DOWN},
      {-1, 0, row, col - 1, col > 0, SLIDE_LEFT},
      {1, 0, row, col + 1, col + 1 < colCount, SLIDE_RIGHT},
  };
  for (const Neighbour& n : squares) {
    if (!pictureRect(a, n.dx, n.dy).containsPoint(p)) continue;
    if (n.exists) swapCandyB = getCandyByRowCol(n.row, n.col);
    // A guided move takes only the swap it asks for: another swap could
    // change the board so that the asked-for one no longer exists, while
    // the tutorial still blocks every other touch.
    if (newComerHelp && (!newComerHelp->isHighLightNode(n.row, n.col) ||
                         !newComerHelp->isHelpOptOk(BoardPos(row, col), BoardPos(n.row, n.col)))) {
      swapCandyB = nullptr;
      return;
    }
    Candy* b = swapCandyB.get();
    if (b && b->isCanSwapItem() && !b->getIsIceLocked() && isSlide(row, col, n.direction))
      swapPieces(a, b);
    else
      swapCandyB = nullptr;
    return;
  }
}

void GamePlayLayer::onTouchEnded(engine::Touch*, engine::Event*) { hasSwapped_ = false; }

void GamePlayLayer::onTouchCancelled(engine::Touch*, engine::Event*) { hasSwapped_ = false; }

Candy* GamePlayLayer::candyOfPoint(const engine::Vec2& point) const {
  for (Candy* candy : candyGrid)
    if (candy && pictureRect(candy, 0, 0).containsPoint(point)) return candy;
  return nullptr;
}

const Element* GamePlayLayer::barAt(int row, int col) const {
  for (const auto& bar : zhuziList)
    if (bar->getRow() == row && bar->getCol() == col) return bar.get();
  return nullptr;
}

// A bar between two cells may belong to either of them: going right, it is the RIGHT bar of this
// cell or the LEFT bar of the next, so both are asked. Type 0 stands for no bar.
bool GamePlayLayer::isSlide(int row, int col, SlideDirection direction) const {
  SlideStep step = slideStep(direction);
  const Element* own = barAt(row, col);
  const Element* other = barAt(row + step.row, col + step.col);
  return !isSlideBlocked(direction, own ? own->getElementType() : 0, other ? other->getElementType() : 0);
}

void GamePlayLayer::swapPieces(Candy* a, Candy* b) {
  swapCandyA = a;
  swapCandyB = b;
  isVerticalSwap_ = a && b && a->getRow() != b->getRow();
  swapCandy();
}

void GamePlayLayer::swapCandy() {
  needAnimationCheck_ = true;
  canTouch_ = false;
  Candy* a = swapCandyA.get();
  Candy* b = swapCandyB.get();
  if (!a || !b) {
    isVerticalSwap_ = true;
    return;
  }
  stopTipTimer();

  // Copies of the old places: swapCandyInfo rewrites both rows and columns, and the undo needs the
  // cells as they were.
  const engine::Vec2 posA = a->getPosition(), posB = b->getPosition();
  const BoardPos cellA(a->getRow(), a->getCol()), cellB(b->getRow(), b->getCol());
  swapCandyInfo(cellA, cellB);
  if (newComerHelp && newComerHelp->isHelpOptOk(cellB, cellA)) newComerHelp->nextHelpOpt();

  const bool specialPair = (a->isPropsCandy() && b->isPropsCandy()) ||
                           (a->getCandyType() == CANDY_COLOR && b->isCandy()) ||
                           (b->getCandyType() == CANDY_COLOR && a->isCandy());
  // Tested on the exchanged grid; either candy may be the one that completes a run in its new
  // cell.
  const bool anyRun = standsInLine(a) || standsInLine(b);

  if (!specialPair && !anyRun) {
    // The same call with the same cells exchanges them back, so the grid is right again at once
    // while the pictures take 0.4 s to go out and return. No move is spent.
    swapCandyInfo(cellA, cellB);
    MusicDefine::playEffect("music/move_undo.mp3");
    a->runAction(
        engine::Sequence::create(engine::MoveTo::create(kSwapTime, posB), engine::MoveTo::create(kSwapTime, posA)));
    b->runAction(
        engine::Sequence::create(engine::MoveTo::create(kSwapTime, posA), engine::MoveTo::create(kSwapTime, posB)));
    return;
  }
  a->runAction(engine::MoveTo::create(kSwapTime, posB));
  if (specialPair) {
    // Hung on one of the two candies so that the exchange effect runs once, after the 0.2 s move.
    b->runAction(engine::Sequence::create(engine::MoveTo::create(kSwapTime, posA),
                                          engine::CallFunc::create([this] { propsCandyExchangeCallback(); })));
  } else {
    b->runAction(engine::MoveTo::create(kSwapTime, posA));
  }
  hasSwapped_ = true;
  updateStep(stepCount_ - 1);
  MusicDefine::playEffect("music/move_do.mp3");
}

void GamePlayLayer::swapNoMove(Candy* a, Candy* b) {
  // The records change first, because the candies are asked for their target position afterwards,
  // when they hold their new cells. Both pieces must exist.
  swapCandyInfo(BoardPos(a->getRow(), a->getCol()), BoardPos(b->getRow(), b->getCol()));
  for (Candy* candy : {a, b}) {
    candy->setLocalZOrder(6);  // over the other candies while they pass
    candy->runAction(engine::Sequence::create(engine::MoveTo::create(0.6f, candy->getCandyPosition()),
                                              engine::CallFuncN::create([this](engine::Node* node) {
                                                node->setLocalZOrder(4);
                                                refreshing_ = false;
                                              })));
  }
}

void GamePlayLayer::swapCandyInfo(const BoardPos& a, const BoardPos& b) {
  if (!isInsideBoard(a.first, a.second) || !isInsideBoard(b.first, b.second)) return;
  // Both cells are read before either is written. One may be empty: a candy at (2, 3) exchanged
  // with an empty (1, 3) leaves null at (2, 3) and is told it now stands at (1, 3).
  Candy* first = getCandyByRowCol(a.first, a.second);
  Candy* second = getCandyByRowCol(b.first, b.second);
  setCandyAt(a.first, a.second, second);
  setCandyAt(b.first, b.second, first);
  if (second) second->setRowAndCol(a.first, a.second);
  if (first) first->setRowAndCol(b.first, b.second);
}

// Obstacles and collectables: what a removal does to the floor under it,
// the bricks, desserts and bars beside it, the ice over a candy, the cakes
// that reach a box, and jam spreading. Marking recorded the direct hits in
// the candies; these apply them to the pieces and count the goals.
#include <algorithm>
#include <cstdlib>

#include "app/MusicDefine.h"
#include "app/ScreenFit.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "layer/GamePlayLayer.h"
#include "node/EffectLayout.h"

namespace {

// Applies a removal to what lies in, under and beside a cell; floors, bricks, bars, ice and jam
// live in lists of their own and are found by row and column. A hit plays its sound and peels the
// piece, which is discarded from its list once its type has become MAP_NONE. Where a brick,
// dessert or cake leaves, freeCellLater opens the cell after the animation, so gravity does not
// fill it too early. Loops over a list discard only after they have finished.
template <class Piece>
Piece* pieceAt(const std::vector<engine::RefPtr<Piece>>& list, int row, int col) {
  for (const auto& piece : list)
    if (piece->getRow() == row && piece->getCol() == col) return piece.get();
  return nullptr;
}

// Takes `piece` out of its list and off the board.
template <class Piece>
void discard(std::vector<engine::RefPtr<Piece>>& list, Piece* piece) {
  auto it = std::find(list.begin(), list.end(), piece);
  if (it == list.end()) return;
  // Holds the piece until it has left the board, since the list may own the last other reference.
  engine::RefPtr<Piece> keep = *it;
  list.erase(it);
  keep->removeFromParent();
}

}  // namespace

// Returns true only when the floor is gone; a hit on a floor with layers left counts for the goal
// but returns false.
bool GamePlayLayer::removeMapBg(int row, int col) {
  GridBg* floor = pieceAt(mapBgList, row, col);
  if (!floor) return false;
  MusicDefine::playEffect("music/b_crush.mp3");
  accomplishGoals(GOAL_MAP_BG, false, 1);
  floor->doRemoveAction();
  if (floor->getGridBgType() != MAP_NONE) return false;
  discard(mapBgList, floor);
  return true;
}

// A direct hit takes all the layers recorded in the candy from the brick in this cell; otherwise
// the bricks beside the cell take one hit each.
bool GamePlayLayer::removeBrick(int row, int col, bool direct) {
  if (brickList.empty()) return false;  // most boards: asked for every cleared candy
  Candy* c = getCandyByRowCol(row, col);
  const int layers = c ? c->getBrickUnlockCount() : 0;
  bool removedOne = false;
  std::vector<Element*> gone;
  for (const auto& brick : brickList) {
    const int br = brick->getRow(), bc = brick->getCol();
    Candy* holder = getCandyByRowCol(br, bc);
    // Row and column distances add up to 1 for the four side neighbours: (3, 4) and (2, 4) give 1,
    // while the diagonal (2, 5) gives 2 and is passed over.
    if (!direct && std::abs(br - row) + std::abs(bc - col) == 1) {
      if (holder && holder->getIsBrickHold()) {
        // At 2 layers the brick keeps its hold and the count falls to 1; at 1 the hold ends as the
        // count reaches 0.
        if (holder->brickLayerCount <= 1) holder->setIsBrickHold(false);
        --holder->brickLayerCount;
      }
      MusicDefine::playEffect("music/beijingkuai_sui.mp3");
      accomplishGoals(GOAL_BRICK, false, 1);
      brick->doRemoveAction();
    } else if (direct && br == row && bc == col) {
      MusicDefine::playEffect("music/beijingkuai_sui.mp3");
      if (c) {
        // The record is cleared once it has been read into layers, so the same hits are not
        // applied twice.
        c->setIsBrickUnlockAction(false);
        c->setBrickUnlockCount(0);
      }
      accomplishGoals(GOAL_BRICK, false, layers);
      brick->doRemoveAction(layers);
    } else {
      continue;
    }
    if (brick->getElementType() != MAP_NONE) continue;
    // Collected here and discarded after the loop, because erasing from brickList would invalidate
    // the iteration.
    gone.push_back(brick.get());
    removedOne = true;
    if (holder) freeCellLater(holder);  // the cell opens for gravity once the brick has broken
  }
  for (Element* brick : gone) discard(brickList, brick);
  return removedOne;
}

void GamePlayLayer::hitDessertNeighbour(Candy* dessert, int goalSlot) {
  MusicDefine::playEffect("music/tiantianquan.mp3");
  // Slot 0 means desserts are no goal here: the layer still goes, but nothing is counted or flown.
  if (goalSlot) {
    accomplishGoals(GOAL_DESSERT, true, 1);
    playDessertAction(dessert->getRow(), dessert->getCol());
  }
  if (dessert->dessertLayerCount > 0) --dessert->dessertLayerCount;
  dessert->removeDessert(goalSlot != 0);
  if (dessert->getCandyType() == CANDY_NONE) freeCellLater(dessert);
}

void GamePlayLayer::removeDessert(int row, int col, bool direct) {
  if (!direct) {
    // Asked for every cleared candy: left, above, right, below.
    static constexpr int kRowStep[4] = {0, 1, 0, -1}, kColStep[4] = {-1, 0, 1, 0};
    for (int n = 0; n < 4; ++n) {
      const int r = row + kRowStep[n], k = col + kColStep[n];
      // Must come before cellIndex: with 9 columns, (2, 9) would give index 27, which is cell (3,
      // 0).
      if (!isInsideBoard(r, k)) continue;
      Candy* neighbour = candyAt(cellIndex(r, k));
      if (neighbour && neighbour->isDessert()) hitDessertNeighbour(neighbour, isTarget(GOAL_DESSERT));
    }
    return;
  }
  const int slot = isTarget(GOAL_DESSERT);
  Candy* dessert = getCandyByRowCol(row, col);
  if (!dessert) return;
  const int layers = dessert->getDessertUnlockCount();
  dessert->setIsDessertUnlockAction(false);
  dessert->setDessertUnlockCount(0);
  MusicDefine::playEffect("music/tiantianquan.mp3");
  if (slot) {
    accomplishGoals(GOAL_DESSERT, true, layers);
    for (int k = 0; k < layers; ++k) playDessertAction(row, col);
  }
  dessert->removeDessert(layers, slot != 0);
  if (dessert->getCandyType() == CANDY_NONE) freeCellLater(dessert);
}

void GamePlayLayer::hitZhuZi(Element* bar) {
  MusicDefine::playEffect("music/zhuzi.mp3");
  bar->doRemoveAction();
  if (bar->getElementType() != MAP_NONE) return;
  // Unlike bricks and ice, a bar counts once, when it is gone, and not for each hit.
  accomplishGoals(GOAL_ZHUZI, false, 1);
  discard(zhuziList, bar);
}

void GamePlayLayer::removeZhuZi(int row, int col) {
  if (zhuziList.empty()) return;
  // Cells are processed in index order, so a neighbour to the right or above
  // that is cleared in this pass still has its isRemoveItem set.
  Candy* right = getCandyByRowCol(row, col + 1);
  Candy* up = getCandyByRowCol(row + 1, col);
  const bool rightCleared = right && right->getIsRemoveItem();
  const bool upCleared = up && up->getIsRemoveItem();
  std::vector<Element*> hit;
  for (const auto& bar : zhuziList) {
    const int br = bar->getRow(), bc = bar->getCol();
    const MapType type = bar->getElementType();
    // A bar breaks when the cells on both its sides are cleared. With (2, 3) and (2, 4) cleared,
    // the call for (2, 3) finds its RIGHT bar or the LEFT bar of (2, 4); the call for (2, 4) looks
    // on to (2, 5), so the pair is handled once.
    const bool own = br == row && bc == col;
    if ((rightCleared &&
         ((own && type == MAP_ZHUZI_RIGHT) || (br == row && bc == col + 1 && type == MAP_ZHUZI_LEFT))) ||
        (upCleared && ((own && type == MAP_ZHUZI_TOP) || (br == row + 1 && bc == col && type == MAP_ZHUZI_BOTTOM))))
      hit.push_back(bar.get());
  }
  for (Element* bar : hit) hitZhuZi(bar);
}

void GamePlayLayer::removeRowZhuZi(int row, int col, bool prop) {
  std::vector<Element*> hit;
  for (const auto& bar : zhuziList) {
    if (bar->getRow() != row || bar->getCol() != col) continue;
    if (bar->getElementType() != MAP_ZHUZI_LEFT && bar->getElementType() != MAP_ZHUZI_RIGHT) continue;
    // A sweep comes back to the same cell on later ticks; the mark lets one prop hit a bar once,
    // and stays until cleanZhuZiCheck.
    if (prop && bar->getIgnoreCheck()) continue;
    if (prop) bar->setIgnoreCheck(true);
    hit.push_back(bar.get());
  }
  for (Element* bar : hit) hitZhuZi(bar);
}

void GamePlayLayer::removeColZhuZi(int row, int col, bool prop) {
  std::vector<Element*> hit;
  for (const auto& bar : zhuziList) {
    if (bar->getRow() != row || bar->getCol() != col) continue;
    // A sweep along the column meets the bars lying across it, on the top and bottom edges.
    if (bar->getElementType() != MAP_ZHUZI_TOP && bar->getElementType() != MAP_ZHUZI_BOTTOM) continue;
    if (prop && bar->getIgnoreCheck()) continue;
    if (prop) bar->setIgnoreCheck(true);
    hit.push_back(bar.get());
  }
  for (Element* bar : hit) hitZhuZi(bar);
}

void GamePlayLayer::cleanZhuZiCheck() {
  for (const auto& bar : zhuziList) bar->setIgnoreCheck(false);
}

void GamePlayLayer::removeIce(int row, int col) {
  Candy* candy = getCandyByRowCol(row, col);
  Element* ice = pieceAt(iceList, row, col);
  if (!candy || !ice) return;
  const int layers = candy->getIceUnlockCount();
  MusicDefine::playEffect("music/t_crush.mp3");
  accomplishGoals(GOAL_ICE, false, layers);
  ice->doRemoveAction(layers);
  if (ice->getElementType() != MAP_NONE) return;
  discard(iceList, ice);
  // The floor under the ice takes its hit only once the last layer of ice has gone.
  removeElementBg(row, col);
}

void GamePlayLayer::removeElementBg(int row, int col) {
  GridBg* floor = pieceAt(iceBgList, row, col);
  if (!floor) return;
  floor->doRemoveAction();
  if (floor->getGridBgType() == MAP_NONE) discard(iceBgList, floor);
}

bool GamePlayLayer::removeCake(int row, int col) {
  Candy* cake = getCandyByRowCol(row, col);
  // A cake already taken waits hidden for its cell to be freed; getIsRemoveAction keeps it from
  // being counted again meanwhile.
  if (!cake || !pieceAt(cakeBoxList, row, col) || cake->getIsRemoveAction()) return false;
  accomplishGoals(GOAL_CAKE, false, 1);
  // A copy on the layer plays the fall into the box, so the cake itself can be hidden at once.
  if (auto copy = Candy::createCandy(0, 0, CANDY_CAKE)) {
    copy->setScale(getScaleWH());
    copy->setPosition(boardToLayer(cake->getPosition()));
    addChild(copy, 2);
    copy->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseIn::create(engine::MoveBy::create(0.33f, engine::Vec2(0, -57)), 2.0f),
                              engine::ScaleTo::create(0.33f, 0)),
        engine::RemoveSelf::create()));
  }
  cake->setVisible(false);
  cake->setIsRemoveAction(true);
  freeCellLater(cake);
  return true;
}

bool GamePlayLayer::hasJam(int row, int col) const { return pieceAt(jamList, row, col) != nullptr; }

void GamePlayLayer::addJam(int row, int col) {
  // One jam per cell, so a cell counts once for the goal however often it is asked for.
  if (hasJam(row, col)) return;
  MusicDefine::playEffect("music/jam_spread_muc.mp3");
  auto jam = GridBg::createGridBg(row, col, MAP_JAM);
  jam->setPosition(jam->getGridBgPosition());
  boardNode->addChild(jam, 2);
  jamList.push_back(jam);
  addJamEffect(jam->getGridBgPosition());
  if (isTarget(GOAL_JAM)) accomplishGoals(GOAL_JAM, false, 1);
}

void GamePlayLayer::addJamEffect(const engine::Vec2& boardPoint) {
  addEffectLayout("game/jamEffect.ccbi", this, this, boardToLayer(boardPoint), 6);
}

int GamePlayLayer::brickHolds(int row, int col) const {
  const Element* brick = pieceAt(brickList, row, col);
  return brick ? brick->getElementCount() : 0;
}

int GamePlayLayer::iceLockedCount(int row, int col) const {
  const Element* ice = pieceAt(iceList, row, col);
  return ice ? ice->getElementCount() : 0;
}

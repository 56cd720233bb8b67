// Finding lines of three or more and deciding what a matched group leaves
// behind: a line special for four, a bomb where lines cross, a colour
// candy for five. One call of checkAndRemoveChain is one removal pass.
#include <algorithm>

#include "app/MusicDefine.h"
#include "layer/GamePlayLayer.h"

struct GamePlayLayer::ChainGroup {
  std::vector<std::vector<Candy*>> primary;    // vertical runs, or the horizontal ones if there are none
  std::vector<std::vector<Candy*>> secondary;  // horizontal runs when primary is vertical
  bool primaryVertical = true;
  Candy* five = nullptr;
  Candy* four = nullptr;
  bool fourPrimary = false;
  std::vector<Candy*> crossings;
  size_t maxLen = 0;
  bool jam = false;

  template <class F>
  void forEachPiece(F visit) const {
    for (const auto* runs : {&primary, &secondary})
      for (const auto& run : *runs)
        for (Candy* piece : run) visit(piece);
  }
};

namespace {

bool startsRun(const Candy* c) {
  if (c->getIsNeedRemove() || c->getIgnoreCheck() || c->getIsNeedHeti() || c->getIsHetiItem()) return false;
  return c->isCandy() || isBarfix(c->getCandyType());
}

// The run of c's type through c along (dRow, dCol): the low side nearest
// first, then c, then the high side. Only c's own flags matter.
void runThrough(const GamePlayLayer& layer, Candy* c, int dRow, int dCol, std::vector<Candy*>& out) {
  if (!startsRun(c)) {
    out.push_back(c);
    return;
  }
  auto side = [&](int sign) {
    std::vector<Candy*> pieces;
    for (int k = 1;; ++k) {
      Candy* next = layer.getCandyByRowCol(c->getRow() + sign * k * dRow, c->getCol() + sign * k * dCol);
      if (!next || next->getCandyType() != c->getCandyType()) return pieces;
      pieces.push_back(next);
    }
  };
  std::vector<Candy*> low = side(-1), high = side(1);
  out.insert(out.end(), low.begin(), low.end());
  out.push_back(c);
  out.insert(out.end(), high.begin(), high.end());
}

bool contains(const std::vector<Candy*>& run, const Candy* piece) {
  return std::find(run.begin(), run.end(), piece) != run.end();
}

}  // namespace

void GamePlayLayer::getColChain(Candy* c, std::vector<Candy*>& out) const { runThrough(*this, c, 0, 1, out); }

void GamePlayLayer::getRowChain(Candy* c, std::vector<Candy*>& out) const { runThrough(*this, c, 1, 0, out); }

void GamePlayLayer::findSameCandy(std::set<int>& seen, CandyType type, int row, int col) const {
  std::vector<BoardPos> open{{row, col}};
  while (!open.empty()) {
    auto [r, c] = open.back();
    open.pop_back();
    Candy* candy = getCandyByRowCol(r, c);
    if (!candy || candy->getCandyType() != type || !seen.insert(cellIndex(r, c)).second) continue;
    open.insert(open.end(), {{r + 1, c}, {r - 1, c}, {r, c - 1}, {r, c + 1}});
  }
}

void GamePlayLayer::collectRuns(const std::set<int>& cells, ChainGroup& group) const {
  auto in = [&](int r, int c) { return isInsideBoard(r, c) && cells.count(cellIndex(r, c)) > 0; };
  std::vector<std::vector<Candy*>> vertical, horizontal;
  for (int col = 0; col < colCount; ++col) {
    for (int row = 0; row < rowCount;) {
      int end = row;
      while (in(end, col)) ++end;
      if (end - row >= 3) {
        std::vector<Candy*> run;
        for (int r = end - 1; r >= row; --r) run.push_back(getCandyByRowCol(r, col));  // top first
        vertical.push_back(run);
      }
      row = std::max(end, row + 1);
    }
  }
  for (int row = 0; row < rowCount; ++row) {
    for (int col = 0; col < colCount;) {
      int end = col;
      while (in(row, end)) ++end;
      if (end - col >= 3) {
        std::vector<Candy*> run;
        for (int c = end - 1; c >= col; --c) run.push_back(getCandyByRowCol(row, c));  // rightmost first
        horizontal.push_back(run);
      }
      col = std::max(end, col + 1);
    }
  }
  group.primaryVertical = !vertical.empty();
  group.primary = group.primaryVertical ? vertical : horizontal;
  if (group.primaryVertical) group.secondary = horizontal;

  for (const auto& run : group.primary) {
    if (run.size() >= 5) {
      group.five = run.front();
    } else if (run.size() == 4) {
      group.four = run.front();
      group.fourPrimary = true;
    }
    for (const auto& cross : group.secondary) {
      for (Candy* piece : run) {
        if (!contains(cross, piece)) continue;
        group.crossings.push_back(piece);
        break;
      }
      if (cross.size() >= 5) {
        group.five = cross.front();
      } else if (cross.size() == 4) {
        group.four = cross.front();
        group.fourPrimary = false;
      }
    }
  }
  for (const auto* runs : {&group.primary, &group.secondary})
    for (const auto& run : *runs) group.maxLen = std::max(group.maxLen, run.size());
  group.forEachPiece([&](Candy* piece) { group.jam = group.jam || hasJam(piece->getRow(), piece->getCol()); });
}

Candy* GamePlayLayer::swappedPiece(Candy* piece) const {
  return piece == swapCandyA.get() || piece == swapCandyB.get() ? piece : nullptr;
}

bool GamePlayLayer::markCandyGroup(ChainGroup& group) {
  group.forEachPiece([](Candy* piece) { piece->setRemoveMode(REMOVE_CHAIN); });
  Candy* swapped = nullptr;
  group.forEachPiece([&](Candy* piece) {
    if (group.jam) addJam(piece->getRow(), piece->getCol());
    markRemove(piece, false);
    if (swappedPiece(piece)) swapped = piece;
  });

  ComboMode mode = COMBO_NONE;
  Candy* target = nullptr;
  if (group.maxLen >= 5) {
    mode = COMBO_COLOR;
    target = swapped ? swapped : group.five;
  } else if (!group.crossings.empty()) {
    mode = COMBO_BOMB;
    target = swapped ? swapped : group.crossings.front();
  } else if (group.maxLen == 4) {
    if (swapped) {
      // A swapped four follows the swap; a cascade's four lies across its line.
      mode = isVerticalSwap ? COMBO_LIGHTNING_V : COMBO_LIGHTNING_H;
      target = swapped;
    } else {
      mode = group.fourPrimary && group.primaryVertical ? COMBO_LIGHTNING_H : COMBO_LIGHTNING_V;
      target = group.four;
    }
  }
  if (!target || target->getIgnoreCombo()) return false;
  target->setIgnoreCheck(true);
  target->setComboMode(mode);
  target->clearNeedRemove();
  return true;
}

void GamePlayLayer::markMergeGroup(ChainGroup& group) {
  Candy* target = nullptr;
  group.forEachPiece([&](Candy* piece) {
    if (swappedPiece(piece)) target = piece;
  });
  if (!target && group.maxLen >= 5) target = group.five;
  if (!target && !group.crossings.empty()) target = group.crossings.front();
  if (!target && group.maxLen == 4) target = group.four;
  if (!target) target = group.primary.back().front();

  const BoardPos cell(target->getRow(), target->getCol());
  target->setIsHetiItem(true);
  target->setHetiPoints(cell);
  hitIce(target);
  group.forEachPiece([&](Candy* piece) {
    if (group.jam) addJam(piece->getRow(), piece->getCol());
    if (piece != target) markHeti(piece, cell, false);
  });
}

void GamePlayLayer::checkAndRemoveChain() {
  for (Candy* candy : candyGrid) {
    if (!candy) continue;
    candy->setIgnoreCheck(false);
    candy->setIsHetiItem(false);
    candy->setIsNeedHeti(false);
  }
  bool specialMade = false;
  for (int index = 0; index < rowCount * colCount; ++index) {
    Candy* c = candyAt(index);
    if (!c || c->getIsNeedRemove() || c->getIgnoreCheck() || c->getIsHetiItem() || c->getIsNeedHeti()) continue;
    std::vector<Candy*> across, up;
    getColChain(c, across);
    getRowChain(c, up);
    if (across.size() < 3 && up.size() < 3) continue;
    std::set<int> cells;
    findSameCandy(cells, c->getCandyType(), c->getRow(), c->getCol());
    ChainGroup group;
    collectRuns(cells, group);
    if (isBarfix(c->getCandyType()))
      markMergeGroup(group);
    else if (markCandyGroup(group))
      specialMade = true;
  }
  if (specialMade) MusicDefine::playEffect("music/candy1.mp3");
  const bool removed = removeCandy();
  const bool merged = removeHeti();
  if (removed || merged)
    canTouch = false;  // no swap until what this pass started has ended
  else
    endOfMove();
}

// Finding lines of three or more and deciding what a matched group leaves
// behind: a line special for four, a bomb where lines cross, a colour
// candy for five. One call of checkAndRemoveChain is one removal pass.
#include <algorithm>
#include <bitset>

#include "app/MusicDefine.h"
#include "layer/GamePlayLayer.h"

namespace {
constexpr int kCells = kBoardRows * kBoardCols;
// Runs of one direction share no cell and each has three or more.
constexpr int kMostRuns = kCells / 3;
}  // namespace

// Each cell's candy type in a frame of cells no type equals, and the cells
// that lie in a line of three or more. Marking changes the pieces' flags,
// never a cell's piece or type, so one snapshot serves a whole pass.
struct GamePlayLayer::TypeSnapshot {
  static constexpr int kStride = kBoardCols + 2;
  static constexpr int kNoPiece = -1;
  static int at(int row, int col) { return (row + 1) * kStride + col + 1; }

  std::array<int, (kBoardRows + 2) * kStride> types;
  std::bitset<kCells> inLine;

  explicit TypeSnapshot(const GamePlayLayer& layer) {
    types.fill(kNoPiece);
    for (int row = 0; row < kBoardRows; ++row)
      for (int col = 0; col < kBoardCols; ++col)
        if (const Candy* c = layer.getCandyByRowCol(row, col)) types[size_t(at(row, col))] = c->getCandyType();
    for (int row = 0; row < kBoardRows; ++row) markLines(kBoardCols, [row](int k) { return BoardPos(row, k); });
    for (int col = 0; col < kBoardCols; ++col) markLines(kBoardRows, [col](int k) { return BoardPos(k, col); });
  }

 private:
  template <class Cell>
  void markLines(int length, Cell cell) {
    auto type = [&](int k) { return types[size_t(at(cell(k).first, cell(k).second))]; };
    for (int from = 0; from < length;) {
      int end = from + 1;
      while (end < length && type(end) == type(from)) ++end;
      if (end - from >= 3 && type(from) != kNoPiece)
        for (int k = from; k < end; ++k) inLine.set(size_t(cellIndex(cell(k).first, cell(k).second)));
      from = end;
    }
  }
};

// The cells of one type joined edge to edge, and the box around them.
struct GamePlayLayer::SameCandyArea {
  std::bitset<kCells> cells;
  int lowRow = kBoardRows, highRow = -1, lowCol = kBoardCols, highCol = -1;
};

// The lines of three or more inside one area. A run is a stretch of
// `pieces`: a vertical one top first, a horizontal one rightmost first.
struct GamePlayLayer::ChainGroup {
  struct Run {
    int begin, size;
    int line, low;  // column (or row) of the run, and its lowest row (or column)
    bool holds(int at) const { return at >= low && at < low + size; }
  };
  struct RunList {
    std::array<Run, kMostRuns> runs;
    int count = 0;
    const Run* begin() const { return runs.data(); }
    const Run* end() const { return runs.data() + count; }
  };
  // A cell lies in at most one run of each direction.
  std::array<Candy*, 2 * kCells> pieces;
  int pieceCount = 0;
  RunList vertical, horizontal;
  bool primaryVertical = true;  // vertical runs lead; without any, the horizontal ones do
  Candy* five = nullptr;
  Candy* four = nullptr;
  bool fourPrimary = false;
  Candy* crossing = nullptr;  // the first piece where a vertical and a horizontal run meet
  int maxLen = 0;
  bool jam = false;

  const RunList& primary() const { return primaryVertical ? vertical : horizontal; }
  Candy* front(const Run& run) const { return pieces[size_t(run.begin)]; }

  template <class F>
  void forEachPiece(F visit) const {
    for (const RunList* runs : {&vertical, &horizontal})
      for (const Run& run : *runs)
        for (int k = 0; k < run.size; ++k) visit(pieces[size_t(run.begin + k)]);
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
    for (int k = 1;; ++k) {
      Candy* next = layer.getCandyByRowCol(c->getRow() + sign * k * dRow, c->getCol() + sign * k * dCol);
      if (!next || next->getCandyType() != c->getCandyType()) return;
      out.push_back(next);
    }
  };
  side(-1);
  out.push_back(c);
  side(1);
}

}  // namespace

void GamePlayLayer::getColChain(Candy* c, std::vector<Candy*>& out) const { runThrough(*this, c, 0, 1, out); }

void GamePlayLayer::getRowChain(Candy* c, std::vector<Candy*>& out) const { runThrough(*this, c, 1, 0, out); }

void GamePlayLayer::findSameCandy(SameCandyArea& area, const TypeSnapshot& types, int row, int col) const {
  constexpr int kStride = TypeSnapshot::kStride;
  const int type = types.types[size_t(TypeSnapshot::at(row, col))];
  std::bitset<kStride * (kBoardRows + 2)> seen;
  std::array<int, kCells> open;  // framed indexes
  int pending = 0;
  auto reach = [&](int framed) {
    if (types.types[size_t(framed)] != type || seen[size_t(framed)]) return;
    seen.set(size_t(framed));
    open[size_t(pending++)] = framed;
  };
  reach(TypeSnapshot::at(row, col));
  while (pending > 0) {
    const int framed = open[size_t(--pending)];
    const int r = framed / kStride - 1, k = framed % kStride - 1;
    area.cells.set(size_t(cellIndex(r, k)));
    area.lowRow = std::min(area.lowRow, r);
    area.highRow = std::max(area.highRow, r);
    area.lowCol = std::min(area.lowCol, k);
    area.highCol = std::max(area.highCol, k);
    reach(framed + kStride);
    reach(framed - kStride);
    reach(framed - 1);
    reach(framed + 1);
  }
}

void GamePlayLayer::collectRuns(const SameCandyArea& area, ChainGroup& group) const {
  auto in = [&](int r, int k) { return area.cells[size_t(cellIndex(r, k))]; };
  // Walks one line of the box from `first` to `last`; cell(at) is the board cell at that step.
  auto scanLine = [&](ChainGroup::RunList& runs, int line, int first, int last, auto cell) {
    for (int at = first; at <= last;) {
      int end = at;
      while (end <= last && in(cell(end).first, cell(end).second)) ++end;
      if (end - at >= 3) {
        runs.runs[size_t(runs.count++)] = ChainGroup::Run{group.pieceCount, end - at, line, at};
        for (int k = end - 1; k >= at; --k) group.pieces[size_t(group.pieceCount++)] = getCandyByRowCol(cell(k).first, cell(k).second);
      }
      at = std::max(end, at + 1);
    }
  };
  for (int col = area.lowCol; col <= area.highCol; ++col)
    scanLine(group.vertical, col, area.lowRow, area.highRow, [col](int r) { return BoardPos(r, col); });
  for (int row = area.lowRow; row <= area.highRow; ++row)
    scanLine(group.horizontal, row, area.lowCol, area.highCol, [row](int k) { return BoardPos(row, k); });
  group.primaryVertical = group.vertical.count > 0;

  static const ChainGroup::RunList none{};
  const ChainGroup::RunList& secondary = group.primaryVertical ? group.horizontal : none;
  for (const ChainGroup::Run& run : group.primary()) {
    if (run.size >= 5) {
      group.five = group.front(run);
    } else if (run.size == 4) {
      group.four = group.front(run);
      group.fourPrimary = true;
    }
    for (const ChainGroup::Run& cross : secondary) {
      if (!group.crossing && run.holds(cross.line) && cross.holds(run.line))
        group.crossing = group.pieces[size_t(run.begin + run.low + run.size - 1 - cross.line)];
      if (cross.size >= 5) {
        group.five = group.front(cross);
      } else if (cross.size == 4) {
        group.four = group.front(cross);
        group.fourPrimary = false;
      }
    }
  }
  for (const ChainGroup::RunList* runs : {&group.vertical, &group.horizontal})
    for (const ChainGroup::Run& run : *runs) group.maxLen = std::max(group.maxLen, run.size);
  if (!jamList.empty())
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
  } else if (group.crossing) {
    mode = COMBO_BOMB;
    target = swapped ? swapped : group.crossing;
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
  if (!target && group.crossing) target = group.crossing;
  if (!target && group.maxLen == 4) target = group.four;
  if (!target) {
    const ChainGroup::RunList& lead = group.primary();
    target = group.front(lead.runs[size_t(lead.count - 1)]);
  }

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
  const TypeSnapshot types(*this);
  for (int index = 0; index < rowCount * colCount; ++index) {
    Candy* c = candyAt(index);
    if (!c || !types.inLine[size_t(index)] || !startsRun(c)) continue;
    SameCandyArea area;
    findSameCandy(area, types, c->getRow(), c->getCol());
    ChainGroup group;
    collectRuns(area, group);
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

// A chain pass: lines of three or more, the special each matched group
// leaves (a line special for four, a bomb where lines cross, a colour candy
// for five), then the removal pass.
#include <algorithm>

#include "board/Board.h"

namespace {
constexpr int kCells = Board::kCells;
constexpr int kMostRuns = kCells / 3;
}  // namespace

// Each cell's type as the pass starts, in a frame of cells no type equals,
// and the cells that lie in a line. Marking changes flags, never a type.
struct Board::Snapshot {
  static constexpr int kStride = kBoardCols + 2;
  static constexpr int kNoPiece = -1;
  static int at(int row, int col) { return (row + 1) * kStride + col + 1; }
  std::array<int, (kBoardRows + 2) * kStride> types;
  std::array<uint16_t, kBoardRows> inLine{};

  explicit Snapshot(std::array<Piece, kCells>& cells) {
    types.fill(kNoPiece);
    for (int row = 0; row < kBoardRows; ++row) {
      for (int col = 0; col < kBoardCols; ++col) {
        Piece& piece = cells[size_t(cellIndex(row, col))];
        if (!piece.present()) continue;
        piece.ignoreCheck = false;
        // A piece that stayed (under ice, or made its line's special) keeps
        // no mark of that pass: it decides what a blast's removal breaks.
        if (!piece.needRemove) piece.removeMode = REMOVE_NONE;
        types[size_t(at(row, col))] = piece.type;
      }
    }
    for (int row = 0; row < kBoardRows; ++row) {
      for (int col = 0; col < kBoardCols; ++col) {
        const int cell = at(row, col), type = types[size_t(cell)];
        if (type == kNoPiece) continue;
        if (col + 2 < kBoardCols && types[size_t(cell + 1)] == type && types[size_t(cell + 2)] == type)
          inLine[size_t(row)] |= uint16_t(7u << col);
        if (row + 2 < kBoardRows && types[size_t(cell + kStride)] == type && types[size_t(cell + 2 * kStride)] == type)
          for (int r = row; r < row + 3; ++r) inLine[size_t(r)] |= uint16_t(1u << col);
      }
    }
  }
  bool lineThrough(int row, int col) const { return inLine[size_t(row)] >> col & 1u; }
};

// The cells of one type joined edge to edge, as bits by row and by column.
struct Board::Area {
  std::array<uint16_t, kBoardRows> rows{};
  std::array<uint16_t, kBoardCols> cols{};
  unsigned usedRows = 0, usedCols = 0;
  bool has(int row, int col) const { return rows[size_t(row)] >> col & 1u; }
};

// The lines inside one area: a vertical run top first, a horizontal one
// rightmost first, as cell indexes.
struct Board::Group {
  struct Run {
    int begin, size, line, low;
    bool holds(int at) const { return at >= low && at < low + size; }
  };
  struct RunList {
    std::array<Run, kMostRuns> runs;
    int count = 0;
    const Run* begin() const { return runs.data(); }
    const Run* end() const { return runs.data() + count; }
  };
  std::array<int, 2 * kCells> cells;
  int cellCount = 0;
  RunList vertical, horizontal;
  bool primaryVertical = true;
  int five = -1, four = -1, crossing = -1;
  bool fourPrimary = false;
  int maxLen = 0;

  const RunList& primary() const { return primaryVertical ? vertical : horizontal; }
  int front(const Run& run) const { return cells[size_t(run.begin)]; }
  // Where merge pieces in these lines gather when none of them was swapped.
  int mergeCell() const {
    if (maxLen >= 5) return five;
    if (crossing >= 0) return crossing;
    if (maxLen == 4) return four;
    return front(primary().runs[size_t(primary().count - 1)]);
  }
  template <class F>
  void forEachCell(F visit) const {
    for (const RunList* runs : {&vertical, &horizontal})
      for (const Run& run : *runs)
        for (int k = 0; k < run.size; ++k) visit(cells[size_t(run.begin + k)]);
  }
};

namespace {
bool startsRun(const Piece& p) {
  if (p.needRemove || p.ignoreCheck || p.isMerging()) return false;
  return p.isCandy() || isBarfix(p.type);
}
}  // namespace

void Board::findArea(Area& area, const Snapshot& types, int row, int col) const {
  const int type = types.types[size_t(Snapshot::at(row, col))];
  std::array<int, kCells> open;
  int pending = 0;
  auto reach = [&](int r, int k) {
    if (types.types[size_t(Snapshot::at(r, k))] != type || area.has(r, k)) return;
    area.rows[size_t(r)] |= uint16_t(1u << k);
    area.cols[size_t(k)] |= uint16_t(1u << r);
    area.usedRows |= 1u << r;
    area.usedCols |= 1u << k;
    open[size_t(pending++)] = r << 4 | k;
  };
  reach(row, col);
  while (pending > 0) {
    const int r = open[size_t(pending - 1)] >> 4, k = open[size_t(pending - 1)] & 15;
    --pending;
    reach(r + 1, k);
    reach(r - 1, k);
    reach(r, k - 1);
    reach(r, k + 1);
  }
}

void Board::collectRuns(const Area& area, Group& group) const {
  auto scanLine = [&](Group::RunList& runs, int line, unsigned bits, auto cell) {
    while (bits) {
      const int low = __builtin_ctz(bits);
      const int size = __builtin_ctz(~(bits >> low));
      if (size >= 3) {
        runs.runs[size_t(runs.count++)] = Group::Run{group.cellCount, size, line, low};
        for (int k = low + size - 1; k >= low; --k) group.cells[size_t(group.cellCount++)] = cell(k);
      }
      bits &= ~(((1u << size) - 1u) << low);
    }
  };
  for (unsigned used = area.usedCols; used; used &= used - 1) {
    const int col = __builtin_ctz(used);
    scanLine(group.vertical, col, area.cols[size_t(col)], [&](int r) { return cellIndex(r, col); });
  }
  for (unsigned used = area.usedRows; used; used &= used - 1) {
    const int row = __builtin_ctz(used);
    scanLine(group.horizontal, row, area.rows[size_t(row)], [&](int k) { return cellIndex(row, k); });
  }
  group.primaryVertical = group.vertical.count > 0;
  static const Group::RunList none{};
  const Group::RunList& secondary = group.primaryVertical ? group.horizontal : none;
  for (const Group::Run& run : group.primary()) {
    if (run.size >= 5) {
      group.five = group.front(run);
    } else if (run.size == 4) {
      group.four = group.front(run);
      group.fourPrimary = true;
    }
    for (const Group::Run& cross : secondary) {
      if (group.crossing < 0 && run.holds(cross.line) && cross.holds(run.line))
        group.crossing = group.cells[size_t(run.begin + run.low + run.size - 1 - cross.line)];
      if (cross.size >= 5) {
        group.five = group.front(cross);
      } else if (cross.size == 4) {
        group.four = group.front(cross);
        group.fourPrimary = false;
      }
    }
  }
  for (const Group::RunList* runs : {&group.vertical, &group.horizontal})
    for (const Group::Run& run : *runs) group.maxLen = std::max(group.maxLen, run.size);
}

bool Board::markGroup(Group& group) {
  spreadJamOver(group.cells.data(), group.cellCount);
  group.forEachCell([&](int index) { cells[size_t(index)].removeMode = REMOVE_CHAIN; });
  int swapped = -1;
  group.forEachCell([&](int index) {
    markRemove(index, false);
    if (isSwapped(cells[size_t(index)])) swapped = index;
  });
  ComboMode mode = COMBO_NONE;
  int target = -1;
  if (group.maxLen >= 5) {
    mode = COMBO_COLOR;
    target = swapped >= 0 ? swapped : group.five;
  } else if (group.crossing >= 0) {
    mode = COMBO_BOMB;
    target = swapped >= 0 ? swapped : group.crossing;
  } else if (group.maxLen == 4) {
    if (swapped >= 0) {
      // A swapped four follows the swap; a cascade's four lies across its line.
      mode = verticalSwap ? COMBO_LIGHTNING_V : COMBO_LIGHTNING_H;
      target = swapped;
    } else {
      mode = group.fourPrimary && group.primaryVertical ? COMBO_LIGHTNING_H : COMBO_LIGHTNING_V;
      target = group.four;
    }
  }
  if (target < 0 || cells[size_t(target)].ignoreCombo) return false;  // a waiting bomb stays as it is
  Piece& made = cells[size_t(target)];
  made.ignoreCheck = true;
  made.combo = mode;
  made.needRemove = false;
  made.removeMode = REMOVE_NONE;
  BoardEvent event{BoardEvent::SpecialMade};
  event.cell = BoardPos(target / kBoardCols, target % kBoardCols);
  event.mode = mode;
  note(event);
  return true;
}

bool Board::chainPass() {
  const Snapshot types(cells);
  bool lineFound = false;
  for (int index = 0; index < kCells; ++index) {
    const int row = index / kBoardCols, col = index % kBoardCols;
    if (!types.lineThrough(row, col)) continue;
    const Piece& piece = cells[size_t(index)];
    if (!piece.present() || !startsRun(piece)) continue;
    Area area;
    findArea(area, types, row, col);
    Group group;
    collectRuns(area, group);
    lineFound = true;
    if (isBarfix(piece.type))
      markMergeGroup(group.cells.data(), group.cellCount, group.mergeCell());
    else
      markGroup(group);
  }
  if (removalPass()) fillPending = true;
  const bool merged = mergePass();
  return lineFound || merged || fillPending;
}

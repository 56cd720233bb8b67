// Specials that wait for the board to settle: those a colour candy's
// sweep makes, and the second bomb of a pair. They go off one at a time,
// each at the end of a cascade, so each has its own falls and cascades.
#include "board/Board.h"

void Board::startConversion(int special) {
  const CandyType type = cells[size_t(special)].type;
  convertingMode = cells[size_t(special)].combo;
  convertingCount = 0;
  for (int index = 0; index < kCells; ++index)
    if (cells[size_t(index)].present() && cells[size_t(index)].type == type)
      converting[size_t(convertingCount++)] = uint8_t(index);
}

void Board::landConversions() {
  // The sweep reaches the cells it set out for, whatever stands there by
  // now: also a piece that is leaving, which draws its line's way in vain.
  for (int k = 0; k < convertingCount; ++k) {
    const int index = converting[size_t(k)];
    Piece& p = cells[size_t(index)];
    if (!p.present() || !p.isCandy()) continue;
    ComboMode mode = convertingMode;
    if (isLightning(mode)) mode = random->below(2) == 0 ? COMBO_LIGHTNING_H : COMBO_LIGHTNING_V;
    p.combo = mode;
    p.comboPlaying = true;
    BoardEvent event{BoardEvent::Converted};
    event.cell = cellPos(index);
    event.mode = mode;
    note(event);
  }
  convertingCount = 0;
}

bool Board::fireWaitingSpecial() {
  // The rightmost column first and, within it, the highest.
  for (int col = kBoardCols - 1; col >= 0; --col) {
    for (int row = kBoardRows - 1; row >= 0; --row) {
      Piece& p = at(row, col);
      if (!p.present() || (!p.ignoreCombo && !p.comboPlaying)) continue;
      p.ignoreCombo = false;
      markRemove(cellIndex(row, col), false);
      return true;
    }
  }
  return false;
}

#include "ScreenBoard.h"

#include <cstdlib>

#include "layer/GamePlayLayer.h"

namespace {

// Choosing a swap draws nothing; a board that tried would be a fault here.
class NoDraws : public BoardRandom {
 public:
  int below(int) override { std::abort(); }
};

}  // namespace

Board boardOnScreen(const GamePlayLayer& play, const BoardLevel& level) {
  static NoDraws noDraws;
  std::array<Piece, Board::kCells> pieces{};
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      const Candy* candy = play.getCandyByRowCol(row, col);
      if (!candy) continue;
      Piece& piece = pieces[size_t(cellIndex(row, col))];
      piece.id = 1;  // the board numbers its pieces itself
      piece.type = candy->getCandyType();
      piece.colorType = candy->getColorType();
      piece.combo = candy->getComboMode();
      piece.iceLayers = int8_t(candy->iceLayerCount);
      piece.iceLocked = candy->getIsIceLocked();
      piece.bubble = candy->getIsBubbleCandy();
    }
  }
  return Board(level, pieces, noDraws);
}

// The hint search (a swap that makes a line), which also tells a dead
// board, and the reshuffle of a dead board by random pairwise swaps.
#include <algorithm>

#include "board/Board.h"
#include "board/HintSearch.h"

std::vector<Board::Hint> Board::hintMoves(bool firstOnly) const {
  struct Cells {
    const Board& board;
    const Piece* piece(int row, int col) const {
      return isInsideBoard(row, col) && board.at(row, col).present() ? &board.at(row, col) : nullptr;
    }
    static int type(const Piece& piece) { return piece.type; }
    static bool canMove(const Piece& piece) { return piece.canMove(); }
    static bool iceLocked(const Piece& piece) { return piece.iceLocked; }
    bool isSlide(int row, int col, SlideDirection direction) const { return board.isSlide(row, col, direction); }
  };
  std::vector<Hint> moves;
  searchHints(Cells{*this}, firstOnly, [&](BoardPos from, BoardPos to, std::initializer_list<BoardPos>) {
    moves.push_back({from, to});
  });
  return moves;
}

bool Board::reshuffle() {
  std::vector<int> movable;
  for (int index = 0; index < kCells; ++index) {
    const Piece& p = cells[size_t(index)];
    // Specials, bubbles and iced pieces keep their cells; only plain candies trade places.
    if (p.present() && p.isCandy() && p.type != CANDY_COLOR && p.colorType != CANDY_COLOR && !p.iceLocked &&
        p.combo == COMBO_NONE && !p.bubble)
      movable.push_back(index);
  }
  // On an empty list all_of is true without calling the lambda, so front() is never read there.
  // One kind alone counts as stuck because trading equal candies leaves the same board.
  const bool oneKind = std::all_of(movable.begin(), movable.end(), [&](int index) {
    return cells[size_t(index)].type == cells[size_t(movable.front())].type;
  });
  if (movable.size() < 2 || oneKind) {
    // While this is set, endOfMove answers Playing without another search; it clears the flag once
    // a fall has raised comboCount_.
    reshuffleStuck = true;  // not announced again until the board changes
    return false;
  }
  // Each candy trades at most once: five of them make two swaps and one stays put.
  while (movable.size() >= 2) {
    const int n = int(movable.size());
    int a = random->below(n), b = random->below(n);
    while (a == b) {
      a = random->below(n);
      b = random->below(n);
    }
    std::swap(cells[size_t(movable[size_t(a)])], cells[size_t(movable[size_t(b)])]);
    // The later position goes first so the earlier one stays valid: with a = 1 and b = 3, erasing
    // 1 first would shift the other entry to 2.
    movable.erase(movable.begin() + std::max(a, b));
    movable.erase(movable.begin() + std::min(a, b));
  }
  note(BoardEvent{BoardEvent::Reshuffled});
  return true;
}

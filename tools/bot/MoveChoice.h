#pragma once
// The bot's pick among the swaps the hint search offers, and the swaps of
// two neighbouring specials, which make no line and so escape the hint: the
// one that clears the most pieces at once, counting the lines it makes, the
// blasts of the specials in them, a pair's blast and a colour candy's
// sweep. Among equals the first found wins, which is the lowest on the board.
// Both kinds of game choose on a board model: the fast game on its own, the
// screen's game on the model built from what the screen shows.
#include <optional>
#include <vector>

#include "board/Board.h"

// How many pieces the swap clears by itself, before anything falls.
int piecesClearedBy(const Board& board, const Board::Hint& move);

// Every two neighbouring specials the finger can swap, lowest first.
std::vector<Board::Hint> specialPairMoves(const Board& board);

// Empty when there is no swap to make.
std::optional<Board::Hint> chooseMove(const Board& board);

#pragma once
// The bot's pick among the swaps the hint search offers, and the swaps of
// two neighbouring specials, which make no line and so escape the hint: the
// one that clears the most pieces at once, counting the lines it makes, the
// blasts of the specials in them, a pair's blast and a colour candy's
// sweep. Among equals the first found wins, which is the lowest on the board.
#include <optional>
#include <vector>

#include "layer/GamePlayLayer.h"

// How many pieces the swap clears by itself, before anything falls.
int piecesClearedBy(GamePlayLayer& play, const GamePlayLayer::HintMove& move);

// Every two neighbouring specials the finger can swap, lowest first.
std::vector<GamePlayLayer::HintMove> specialPairMoves(const GamePlayLayer& play);

// Empty when there is no swap to make.
std::optional<GamePlayLayer::HintMove> chooseMove(GamePlayLayer& play);

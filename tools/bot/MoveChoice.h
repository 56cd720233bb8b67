#pragma once
// The bot's pick among the swaps the hint search offers: the one that
// clears the most pieces at once, counting the lines it makes, the blasts
// of the specials in them and a colour candy's sweep. Among equals the
// first found wins, which is the lowest on the board.
#include <optional>

#include "layer/GamePlayLayer.h"

// How many pieces the swap clears by itself, before anything falls.
int piecesClearedBy(GamePlayLayer& play, const GamePlayLayer::HintMove& move);

// Empty when the hint search finds no swap.
std::optional<GamePlayLayer::HintMove> chooseMove(GamePlayLayer& play);

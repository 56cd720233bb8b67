#pragma once
// The board model of what the play screen shows, so that the screen's game
// chooses its swaps exactly as the fast game does on its own model.
#include "board/Board.h"

class GamePlayLayer;

// The level's layers and rules with the screen's pieces as they stand. The
// board is only to be looked at: it has no random source to play with.
Board boardOnScreen(const GamePlayLayer& play, const BoardLevel& level);

#pragma once
// A level's map and catalogue entry read into the board model's plain data,
// with the game's own readers: the map's layers as the play screen builds
// them, and its moves, goals, refill types and drop rules.
#include <optional>

#include "board/BoardLevel.h"

// Empty (after the readers' error line) when the level cannot be played.
std::optional<BoardLevel> readBoardLevel(int level);

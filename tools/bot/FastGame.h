#pragma once
// One game on the board model alone: no engine, no screen, no frames. The
// bot picks its swaps as on the screen, the draws are the screen's (see
// SeededDraws), and the game ends as the screen's would for the bot: the
// goals met, the moves out (the offer of more declined), or no swap left.
#include <array>

#include "GameOutcome.h"
#include "board/BoardLevel.h"

struct LevelInfo;

// The scores of stars 1 - 3: the level's moves times its per-move scores.
std::array<int, 3> starThresholds(const LevelInfo& info);
// The stars the screen's bar shows at `score`.
int starsAt(int score, const std::array<int, 3>& thresholds);

// `level` is one the model rules (missingRule() empty).
GameOutcome playFastGame(const BoardLevel& level, const std::array<int, 3>& thresholds, long seed);

#pragma once
// A level's star thresholds (score per move, as the catalogue holds them)
// read off the bot's winning scores: one star just under its lowest win,
// two at the median win, three where only the best `threeStarShare` of its
// wins reach. The thresholds rise strictly; every win earns a star and the
// best one three, unless it scored under three points a move.
#include <array>
#include <optional>
#include <vector>

// The share of wins that earn three stars: a third in the first twenty
// levels, a fifth after them.
double threeStarShareOf(int level);

// Empty when there is no win to read them from.
std::optional<std::array<int, 3>> starsFromWins(std::vector<int> wonScores, int moves, double threeStarShare);

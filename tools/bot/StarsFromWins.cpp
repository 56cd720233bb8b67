#include "StarsFromWins.h"

#include <algorithm>
#include <cmath>

double threeStarShareOf(int level) { return level <= 20 ? 1.0 / 3.0 : 0.2; }

std::optional<std::array<int, 3>> starsFromWins(std::vector<int> wonScores, int moves, double threeStarShare) {
  if (wonScores.empty() || moves < 1) return std::nullopt;
  std::sort(wonScores.begin(), wonScores.end());
  const size_t n = wonScores.size();
  const int lowest = wonScores.front(), median = wonScores[(n - 1) / 2], best = wonScores.back();
  // The score the best share reaches: the lowest of those wins.
  const size_t inShare = std::max<size_t>(1, size_t(std::floor(double(n) * threeStarShare)));
  const int threeStarScore = wonScores[n - inShare];

  // From the top down, so the best win keeps three stars however close the
  // wins lie; rounded up so no more than the share reaches three.
  std::array<int, 3> stars{};
  stars[2] = std::min((threeStarScore + moves - 1) / moves, best / moves);
  stars[1] = std::min(median / moves, stars[2] - 1);
  stars[0] = std::min(lowest / moves, stars[1] - 1);
  // Wins below three points a move cannot rise and be reached: keep them rising.
  if (stars[0] < 1) {
    const int lift = 1 - stars[0];
    for (int& star : stars) star += lift;
  }
  return stars;
}

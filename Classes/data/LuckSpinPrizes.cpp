/*
 * Turns a wheel rotation into a sector, a sector into its prize, and a count of earlier spins into
 * the sectors the next spin may hit. The prize table and the candidate lists share the same sector
 * numbers, so reordering the table changes what the lists offer.
 */
#include "data/LuckSpinPrizes.h"

#include <cmath>

namespace {

constexpr int kMilestoneSector = 1;

const Prize kSectorPrizes[kLuckSpinSectors] = {
    {TOOL_COLUMN, 1, "ui/images/luckspin/daojushandianshu_0002.png"},
    {TOOL_NONE, 100, "ui/images/luckspin/gems.png"},
    {TOOL_NONE, 5, "ui/images/luckspin/gem.png"},
    {TOOL_ROW, 1, "ui/images/luckspin/daojushandianheng_0001.png"},
    {TOOL_NONE, 10, "ui/images/luckspin/gems.png"},
    {TOOL_COLOR, 1, "ui/images/luckspin/daoju_tongse_.png"},
    {TOOL_BOMB, 1, "ui/images/luckspin/daoju_bomb.png"},
    {TOOL_HAMMER, 1, "ui/images/luckspin/daoju_chuiz.png"},
};

bool within(int n, int low, int high) { return n >= low && n <= high; }

// The milestone test has to come first: 30 also lies in 22 - 30, and that range would otherwise
// hide it.
std::vector<int> freeSpinCandidates(int n) {
  if (n >= 1 && n % 30 == 0) return {kMilestoneSector};
  if (within(n, 12, 20)) return {2, 7, 3};
  if (within(n, 22, 30)) return {2, 7, 3, 4};
  if (within(n, 32, 40)) return {2, 7, 0, 3, 4};
  if (within(n, 42, 50)) return {2, 7, 0, 3, 4, 6};
  if (n >= 52) return {2, 7, 0, 3, 4, 5, 6};
  return {2, 7};
}

std::vector<int> paidSpinCandidates(int n) {
  if (n >= 1 && n % 20 == 0) return {kMilestoneSector};
  if (within(n, 12, 20)) return {0, 2, 3, 4, 7, 6};
  if (n >= 22) return {0, 2, 3, 4, 7, 5, 6};
  return {0, 2, 3, 4, 7};
}

}  // namespace

Prize luckSpinPrize(int sector) {
  if (sector < 0 || sector >= kLuckSpinSectors) return {};
  return kSectorPrizes[sector];
}

std::vector<int> luckSpinCandidates(bool free, int spinsBefore) {
  return free ? freeSpinCandidates(spinsBefore) : paidSpinCandidates(spinsBefore);
}

// NaN and infinity have no integer value, so they count as 0. The remainder keeps the sign of its
// left side: -450.5 becomes -450, then -90, and adding 360 gives 270, which is sector 6.
int wholeTurnDegrees(float rotation) {
  if (!std::isfinite(rotation)) return 0;
  const long degrees = long(rotation) % 360;
  return int(degrees < 0 ? degrees + 360 : degrees);
}

int luckSpinSectorAt(float rotation) { return wholeTurnDegrees(rotation) / kLuckSpinSectorDegrees; }

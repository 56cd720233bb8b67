#include "data/DailyRewardPrizes.h"

namespace {

constexpr const char* kGemsIcon = "ui/images/dailyreward/moregems2.png";
constexpr int kWeekdayGems[] = {5, 6, 7, 10, 15, 30};  // days 1 - 6
constexpr int kDayOfTheWeeklyPrize = 7;
constexpr int kWeeklyPropCount = 3;

// Day 7 by the reward week modulo 6.
const Prize kWeeklyPrizes[] = {
    {TOOL_COLOR, kWeeklyPropCount, "ui/images/play/remove_same_color.png"},
    {TOOL_NONE, 50, kGemsIcon},
    {TOOL_HAMMER, kWeeklyPropCount, "ui/images/play/remove_only_one.png"},
    {TOOL_COLUMN, kWeeklyPropCount, "ui/images/play/remove_one_column.png"},
    {TOOL_ROW, kWeeklyPropCount, "ui/images/play/remove_one_row.png"},
    {TOOL_BOMB, kWeeklyPropCount, "ui/images/play/remove3x3.png"},
};
constexpr int kWeeklyPrizeCount = int(sizeof kWeeklyPrizes / sizeof kWeeklyPrizes[0]);

}  // namespace

Prize dailyRewardPrize(int day, int rewardWeek) {
  if (day >= 1 && day < kDayOfTheWeeklyPrize) return {TOOL_NONE, kWeekdayGems[day - 1], kGemsIcon};
  if (day != kDayOfTheWeeklyPrize) return {};
  // A save from before the week counter can hold any number; keep the remainder in range.
  const int remainder = (rewardWeek % kWeeklyPrizeCount + kWeeklyPrizeCount) % kWeeklyPrizeCount;
  return kWeeklyPrizes[remainder];
}

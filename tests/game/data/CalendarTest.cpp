/*
 * Moves a fixed clock through 2026 and checks that day differences, the weekly reward and the free
 * spin go by local calendar dates, not by elapsed hours. The tests set the time before they ask,
 * because each answer depends on the clock at that moment. Asking can also change state:
 * getRewardDay() takes the day's reward, so a second call on the same date gives 0. After
 * restart() the answers can only come from the store file.
 */
#include "game/data/DataHandleFixture.h"

class Calendar : public DataHandleFixture {
 protected:
  // The engine holds this same clock object, so the new time counts at once. 1 March 2026 is a
  // Sunday, which the week boundaries below rely on.
  void at(int month, int day, int hour = 12) { clock->set(localTime(2026, month, day, hour)); }
};

TEST_F(Calendar, DiffDayCountsCalendarDates) {
  auto* d = data();
  struct Case {
    int64_t later, earlier;
    int days;
  };
  // Two minutes across midnight make one day, while almost 24 hours within one date make none. The
  // result is signed.
  const Case cases[] = {
      {localTime(2026, 3, 4, 23, 59), localTime(2026, 3, 4, 0, 1), 0},
      {localTime(2026, 3, 5, 0, 1), localTime(2026, 3, 4, 23, 59), 1},
      {localTime(2025, 1, 1, 0, 1), localTime(2024, 12, 31, 23, 0), 1},  // after a leap year
      {localTime(2025, 1, 1, 12), localTime(2024, 12, 30, 12), 2},
      {localTime(2026, 3, 1, 12), localTime(2024, 3, 1, 12), 730},
      {localTime(2026, 3, 3, 12), localTime(2026, 3, 4, 12), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(d->getDiffDay(c.later, c.earlier), c.days) << c.later << " - " << c.earlier;
}

TEST_F(Calendar, DailyRewardRunsThroughTheWeek) {
  auto* d = data();
  at(3, 4);  // Wednesday
  EXPECT_TRUE(d->isDailyReward());
  EXPECT_EQ(d->getRewardDay(), 1);
  EXPECT_EQ(d->getRewardIndex(), 1);
  EXPECT_FALSE(d->isDailyReward());
  EXPECT_EQ(d->getRewardDay(), 0);  // already taken today
  EXPECT_EQ(d->dailyRewardInfo[2], 0);

  // Midnight is only twelve hours after the noon claim, yet the new date is enough.
  at(3, 5, 0);
  d = restart();
  EXPECT_TRUE(d->isDailyReward());
  EXPECT_EQ(d->getRewardDay(), 2);
  // 47 hours after the last claim, but still the very next date, so the run goes on.
  at(3, 6, 23);
  EXPECT_EQ(d->getRewardDay(), 3);
  EXPECT_EQ(d->getRewardIndex(), 1);
}

TEST_F(Calendar, MissedDayRestartsTheWeekWithTheSameIndex) {
  auto* d = data();
  at(3, 4);
  d->getRewardDay();
  at(3, 5);
  d->getRewardDay();
  at(3, 7);  // Saturday, Friday missed
  EXPECT_EQ(d->getRewardDay(), 1);
  EXPECT_EQ(d->getRewardIndex(), 1);
  // The 5th was claimed as day 2; its slot must read 0 again once the run restarts.
  EXPECT_EQ(d->dailyRewardInfo[2], 0);
}

TEST_F(Calendar, NewWeekStartsOnSundayAndRaisesTheIndex) {
  auto* d = data();
  at(3, 7);  // Saturday
  d->getRewardDay();
  at(3, 8);  // Sunday, the next calendar day but a new week
  EXPECT_EQ(d->getRewardDay(), 1);
  EXPECT_EQ(d->getRewardIndex(), 2);
  at(3, 9);
  EXPECT_EQ(d->getRewardDay(), 2);
  // The 20th lies in the week that begins on Sunday the 15th, so the index goes from 2 to 3.
  at(3, 20);  // a claim weeks later
  EXPECT_EQ(d->getRewardDay(), 1);
  EXPECT_EQ(d->getRewardIndex(), 3);
}

TEST_F(Calendar, AFullWeekStartsOverOnTheNextSunday) {
  auto* d = data();
  // The week starts on the 1st, so the date is also the expected reward day.
  for (int day = 1; day <= 7; ++day) {  // Sunday 1 March to Saturday 7 March
    at(3, day);
    EXPECT_EQ(d->getRewardDay(), day);
  }
  EXPECT_FALSE(d->isDailyReward());
  at(3, 8);
  EXPECT_TRUE(d->isDailyReward());
  EXPECT_EQ(d->getRewardDay(), 1);
  EXPECT_EQ(d->getRewardIndex(), 2);
  EXPECT_EQ(d->dailyRewardInfo[7], 0);
}

TEST_F(Calendar, FreeSpinOncePerCalendarDay) {
  auto* d = data();
  EXPECT_TRUE(d->isFreeLuckSpin());
  at(3, 4, 8);
  d->saveLuckSpinTime();
  d->addLuckSpinCount(true);
  at(3, 4, 23);
  EXPECT_FALSE(d->isFreeLuckSpin());
  d->addLuckSpinCount(false);
  d->addLuckSpinCount(false);
  at(3, 5, 0);
  d = restart();
  EXPECT_TRUE(d->isFreeLuckSpin());
  // The flag picks one of two separate counters: one call with true and two with false, both kept
  // across the restart.
  EXPECT_EQ(d->getLuckSpinCount(true), 1);
  EXPECT_EQ(d->getLuckSpinCount(false), 2);
}

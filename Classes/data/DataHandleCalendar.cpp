// The clock-driven parts of the economy: calendar days, the daily reward
// and the free lucky spin.
#include "data/DataHandle.h"
#include "engine/base/Clock.h"

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

int64_t localDayNumber(int64_t time) {
  engine::CalendarDay day = engine::Clock::get().localDay(time);
  return daysFromCivil(day.year, day.month, day.day);
}

}  // namespace

int64_t DataHandle::getCurrTimeSec() { return engine::Clock::get().now(); }

// Counted on real calendar dates: a year of 365 days would call the first of
// January after a leap year the same day as the thirty-first of December.
int DataHandle::getDiffDay(int64_t t1, int64_t t2) { return int(localDayNumber(t1) - localDayNumber(t2)); }

bool DataHandle::isFreeLuckSpin() {
  const int64_t last = storeInfo[STORE_LUCK_SPIN_TIME];
  return last <= 0 || getDiffDay(getCurrTimeSec(), last) > 0;
}

void DataHandle::saveLuckSpinTime() {
  storeInfo[STORE_LUCK_SPIN_TIME] = getCurrTimeSec();
  saveStringByKey(SAVE_STORE);
}

int DataHandle::getLuckSpinCount(bool free) {
  return int(storeInfo[free ? STORE_FREE_SPIN_COUNT : STORE_PAID_SPIN_COUNT]);
}

void DataHandle::addLuckSpinCount(bool free) {
  storeInfo[free ? STORE_FREE_SPIN_COUNT : STORE_PAID_SPIN_COUNT] += 1;
  saveStringByKey(SAVE_STORE);
}

bool DataHandle::isDailyReward() {
  int64_t lastClaim = 0;
  for (int day = 1; day <= kRewardDays && dailyRewardInfo[day] > 0; ++day) lastClaim = dailyRewardInfo[day];
  return lastClaim <= 0 || getDiffDay(getCurrTimeSec(), lastClaim) > 0;
}

int DataHandle::getRewardDay() {
  SaveGroup saving(*this);  // a new week and its first day are one change
  const int64_t now = getCurrTimeSec();
  int next = 1;
  while (next <= kRewardDays && dailyRewardInfo[next] != 0) ++next;
  // After a full week the next claim starts over; the last claim is then day 7.
  const int lastDay = next > kRewardDays ? kRewardDays : next - 1;
  if (next > kRewardDays) next = 1;
  if (lastDay == 0) {
    storeInfo[STORE_REWARD_INDEX] = 1;
    saveStringByKey(SAVE_STORE);
    return takeRewardDay(1, now);
  }
  const int diff = getDiffDay(now, dailyRewardInfo[lastDay]);
  const int weekday = engine::Clock::get().localDay(now).weekday;
  if (diff > weekday) {  // the last claim fell in an earlier week (weeks start on Sunday)
    clearRewardDays();
    storeInfo[STORE_REWARD_INDEX] += 1;
    saveStringByKey(SAVE_STORE);
    return takeRewardDay(1, now);
  }
  if (diff == 1) return takeRewardDay(next, now);
  if (diff < 2) return 0;  // already taken today
  clearRewardDays();       // a day was missed
  return takeRewardDay(1, now);
}

int DataHandle::getRewardIndex() { return int(storeInfo[STORE_REWARD_INDEX]); }

void DataHandle::clearRewardDays() {
  for (int day = 1; day <= kRewardDays; ++day) dailyRewardInfo[day] = 0;
}

int DataHandle::takeRewardDay(int day, int64_t now) {
  dailyRewardInfo[day] = now;
  saveStringByKey(SAVE_DAILY_REWARD);
  return day;
}

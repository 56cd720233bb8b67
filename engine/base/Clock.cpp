/*
 * Holds the process-wide clock, created as a SystemClock on first use, and converts epoch seconds
 * to local calendar fields.
 */
#include "engine/base/Clock.h"

#include <ctime>

namespace engine {
namespace {
std::shared_ptr<Clock>& current() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}
}  // namespace

CalendarDay Clock::localDay(int64_t epochSeconds) const {
  time_t t = time_t(epochSeconds);
  struct tm tmv {};
  localtime_r(&t, &tmv);
  CalendarDay d;
  // struct tm counts years from 1900 and months from 0; its weekday and day of the year already
  // have CalendarDay's ranges.
  d.year = tmv.tm_year + 1900;
  d.month = tmv.tm_mon + 1;
  d.day = tmv.tm_mday;
  d.weekday = tmv.tm_wday;
  d.dayOfYear = tmv.tm_yday;
  return d;
}

Clock& Clock::get() { return *current(); }

void Clock::set(std::shared_ptr<Clock> clock) {
  current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

int64_t SystemClock::now() const { return int64_t(std::time(nullptr)); }

}  // namespace engine

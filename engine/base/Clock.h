#pragma once
// Wall-clock seconds and the local calendar, injectable so that lives,
// daily rewards and the free spin can be tested with a fixed time.
#include <cstdint>
#include <memory>

namespace engine {

struct CalendarDay {
  int year = 1970;
  int month = 1;      // 1..12
  int day = 1;        // 1..31
  int weekday = 4;    // 0 = Sunday
  int dayOfYear = 0;  // 0..365
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Whole seconds since the epoch.
  virtual int64_t now() const = 0;
  // The local calendar day of a time (the system's time zone).
  virtual CalendarDay localDay(int64_t epochSeconds) const;
  CalendarDay today() const { return localDay(now()); }

  // The process-wide clock; the system clock unless replaced.
  static Clock& get();
  static void set(std::shared_ptr<Clock> clock);
};

class SystemClock : public Clock {
 public:
  int64_t now() const override;
};

// Stands still until moved; `--clock EPOCH` and tests use it.
class FixedClock : public Clock {
 public:
  explicit FixedClock(int64_t t) : t_(t) {}
  int64_t now() const override { return t_; }
  void set(int64_t t) { t_ = t; }
  void advance(int64_t seconds) { t_ += seconds; }

 private:
  int64_t t_;
};

}  // namespace engine

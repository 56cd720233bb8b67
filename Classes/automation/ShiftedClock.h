#pragma once
// A wall clock that scripts can move forward: the system time (or a fixed
// start) plus whatever `clock +S` added.
#include "engine/base/Clock.h"

class ShiftedClock : public engine::Clock {
 public:
  // fixedStart < 0: follow the system clock.
  explicit ShiftedClock(int64_t fixedStart = -1) : fixedStart_(fixedStart) {}
  int64_t now() const override { return (fixedStart_ >= 0 ? fixedStart_ : system_.now()) + offset_; }
  void advance(int64_t seconds) { offset_ += seconds; }

 private:
  engine::SystemClock system_;
  int64_t fixedStart_;
  int64_t offset_ = 0;
};

#pragma once
// A candy's way off the board, made once per candy and run again for each
// leave: it shrinks to nothing, eased back-in, over the leave's time (or
// only waits as long), and then calls its end with the candy. Frame by
// frame it scales and ends exactly as a sequence of an eased-back-in
// scale to 0 and a call would, the scale taken from the candy on its
// first step.
#include <functional>

#include "engine/actions/Action.h"

class CandyLeave final : public engine::Action {
 public:
  using End = std::function<void(engine::Node*)>;
  static engine::RefPtr<CandyLeave> create() { return engine::RefPtr<CandyLeave>::adopt(new CandyLeave()); }

  // For the next run: shrink or only wait `duration` seconds, then call `end` (may be empty).
  void prepare(bool shrink, float duration, End end);
  void startWithTarget(engine::Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 private:
  CandyLeave() = default;

  End end_;
  bool shrink_ = true;
  bool begun_ = false;
  bool done_ = false;
  float duration_ = 0;
  float startX_ = 1, startY_ = 1;
  double elapsed_ = 0;
};

#pragma once
// A candy's way off the board, made once per candy and run again for each
// leave: it shrinks to nothing, eased back-in, over the leave's time (or
// only waits as long), and then calls its end with the candy. Frame by
// frame it scales and ends exactly as a sequence of an eased-back-in
// scale to 0 and a call would, the scale taken from the candy on its
// first step. Everything a run needs fits one cache line.
#include "engine/actions/Action.h"

class alignas(64) CandyLeave final : public engine::Action {
 public:
  // What a run calls at its end, with the candy. One record serves every
  // leave its owner starts; the owner keeps it alive while they run.
  struct End {
    void (*call)(void* context, engine::Node* candy);
    void* context;
  };
  static engine::RefPtr<CandyLeave> create() { return engine::RefPtr<CandyLeave>::adopt(new CandyLeave()); }

  // For the next run: shrink or only wait `duration` seconds, then call `end` (may be null).
  void prepare(bool shrink, float duration, const End* end);
  void startWithTarget(engine::Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 private:
  CandyLeave() = default;

  // In the room the action base leaves after its own fields.
  bool shrink_ = true;
  bool begun_ = false;
  bool done_ = false;
  float duration_ = 0;
  float startX_ = 1, startY_ = 1;
  double elapsed_ = 0;
  const End* end_ = nullptr;
};

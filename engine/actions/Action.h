#pragma once
// Actions change a node over time. Timing contract: an action added by
// runAction first advances at the next action update of the frame loop,
// by that frame's full dt; an interval action of duration D receives
// update(1) on the first frame whose accumulated time reaches D (within a
// microsecond, so 6 frames of 1/60 s finish a 0.1 s action).
#include "engine/base/Ref.h"
#include "engine/base/SmallBlockPool.h"

namespace engine {

class Node;

// Actions live in small pooled blocks: a move makes and drops hundreds.
class Action : public Ref, public PooledAllocation {
 public:
  // The target is not owned: the action manager keeps it alive while it
  // has actions.
  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual void stop() { target_ = nullptr; }
  virtual void step(float dt) = 0;
  // t in [0, 1].
  virtual void update(float t) {}
  virtual bool isDone() const = 0;

  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;
  int tag_ = -1;
};

// An action with a known duration (0 for instant ones).
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }

 protected:
  explicit FiniteTimeAction(float duration) : duration_(duration) {}
  float duration_;
};

class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  double getElapsed() const { return elapsed_; }

 protected:
  explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
  double elapsed_ = 0;
};

class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 protected:
  ActionInstant() : FiniteTimeAction(0) {}
  bool done_ = false;
};

}  // namespace engine

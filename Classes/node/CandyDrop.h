#pragma once
// A candy's fall along its drop points, all legs in one action. It moves
// exactly as one eased move per leg started by the previous one's end
// would: the first leg starts the frame after the drop begins, each later
// one the frame after the previous ends, each eased in (rate 2) over the
// time of a free fall of its height, a sideways leg in no time; after the
// last, the candy's "fall" timeline plays. Points are taken off the
// candy's path as their legs start, so a path added to on the way is
// followed to its new end.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

class Candy;

class CandyDrop final : public engine::Action {
 public:
  static engine::RefPtr<CandyDrop> create() { return engine::RefPtr<CandyDrop>::adopt(new CandyDrop()); }

  // The target must be a Candy.
  void startWithTarget(engine::Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 private:
  CandyDrop() = default;
  Candy* candy() const;
  // Where the previous leg ended: the next one, or the landing.
  void nextLeg();

  bool begun_ = false;  // the step that starts the first leg has passed
  bool legStarted_ = false;
  bool done_ = false;
  engine::Vec2 start_, delta_, end_;
  float duration_ = 0;
  double elapsed_ = 0;
};

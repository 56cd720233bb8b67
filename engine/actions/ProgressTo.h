#pragma once
// Animates a ProgressTimer's percentage from wherever it is to a target.
// On any other kind of node it does nothing but take its time.
#include "engine/actions/Action.h"

namespace engine {

class ProgressTo : public ActionInterval {
 public:
  static RefPtr<ProgressTo> create(float duration, float percentage);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  ProgressTo(float d, float percentage) : ActionInterval(d), end_(percentage) {}
  float end_, start_ = 0;
};

}  // namespace engine

#pragma once
// Actions built from other actions: one after another, all at once, or
// repeated. A child that finishes always receives update(1) before the
// next one starts, so no end state is skipped by a long frame.
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Pooled: most lists are two or three actions, made by the dozen in a move.
using ActionList = std::vector<RefPtr<FiniteTimeAction>, PooledAllocator<RefPtr<FiniteTimeAction>>>;

class Sequence : public ActionInterval {
 public:
  static RefPtr<Sequence> create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    return create(ActionList(actions.begin(), actions.end()));
  }
  static RefPtr<Sequence> create(ActionList actions);
  template <class... A>
  static RefPtr<Sequence> create(A... actions) {
    ActionList list;
    list.reserve(sizeof...(A));
    (list.emplace_back(actions), ...);
    return create(std::move(list));
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  explicit Sequence(ActionList actions, float duration) : ActionInterval(duration), actions_(std::move(actions)) {}
  ActionList actions_;
  size_t next_ = 0;       // first child not yet finished
  bool started_ = false;  // whether actions_[next_] has been started
};

class Spawn : public ActionInterval {
 public:
  static RefPtr<Spawn> create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    return create(ActionList(actions.begin(), actions.end()));
  }
  static RefPtr<Spawn> create(ActionList actions);
  template <class... A>
  static RefPtr<Spawn> create(A... actions) {
    ActionList list;
    list.reserve(sizeof...(A));
    (list.emplace_back(actions), ...);
    return create(std::move(list));
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Spawn(ActionList actions, float duration) : ActionInterval(duration), actions_(std::move(actions)) {}
  ActionList actions_;
  std::vector<bool, PooledAllocator<bool>> finished_;
};

class Repeat : public ActionInterval {
 public:
  static RefPtr<Repeat> create(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Repeat(FiniteTimeAction* a, unsigned times)
      : ActionInterval(a->getDuration() * float(times)), inner_(a), times_(times) {}
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned completed_ = 0;
};

class RepeatForever : public Action {
 public:
  static RefPtr<RepeatForever> create(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override { return false; }

 private:
  explicit RepeatForever(ActionInterval* a) : inner_(a) {}
  RefPtr<ActionInterval> inner_;
};

}  // namespace engine

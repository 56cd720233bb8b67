/*
 * Runs several actions, or one action many times, on a single target as if they were one.
 * Sequence, Spawn and Repeat turn the progress t they receive into seconds of their own duration
 * and hand each child its own progress, ending a child with update(1) and then stop().
 * RepeatForever has no end, so it works on raw frame time through step instead. A child may stop
 * its parent mid-update, which clears target_, so the loops test it before going on.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;

// Lists rarely hold a null: look before moving anything.
void dropNulls(ActionList& actions) {
  auto firstNull = std::find(actions.begin(), actions.end(), nullptr);
  if (firstNull != actions.end()) actions.erase(std::remove(firstNull, actions.end(), nullptr), actions.end());
}

float totalDuration(const ActionList& actions) {
  float d = 0;
  for (auto& a : actions) d += a->getDuration();
  return d;
}
}  // namespace

// --- Sequence -------------------------------------------------------------

RefPtr<Sequence> Sequence::create(ActionList actions) {
  // Nulls go first, since totalDuration reads every entry.
  dropNulls(actions);
  float d = totalDuration(actions);
  return RefPtr<Sequence>::adopt(new Sequence(std::move(actions), d));
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  next_ = 0;
  started_ = false;
}

void Sequence::update(float t) {
  double now = double(t) * duration_;
  double childStart = 0;
  // With children of 0.2 s and 0.3 s, t = 0.6 gives now = 0.3: the first ends and the second gets
  // (0.3 - 0.2) / 0.3, about 0.33.
  for (size_t i = 0; i < next_; ++i) childStart += actions_[i]->getDuration();
  // Finish every child whose end lies at or before `now`, then advance the
  // one `now` falls into. Each child may stop us (e.g. RemoveSelf).
  while (next_ < actions_.size() && target_) {
    FiniteTimeAction* child = actions_[next_].get();
    double d = child->getDuration();
    if (!started_) {
      child->startWithTarget(target_);
      started_ = true;
    }
    if (!target_) return;
    bool finishes = t >= 1.0f || now + kTimeEpsilon >= childStart + d;
    if (!finishes) {
      child->update(float((now - childStart) / d));
      return;
    }
    child->update(1.0f);
    child->stop();
    childStart += d;
    ++next_;
    started_ = false;
  }
}

void Sequence::stop() {
  // Finished children were stopped in update and later ones never started, so only the running one
  // is left.
  if (next_ < actions_.size() && started_) actions_[next_]->stop();
  ActionInterval::stop();
}

// --- Spawn ----------------------------------------------------------------

RefPtr<Spawn> Spawn::create(ActionList actions) {
  dropNulls(actions);
  float d = 0;
  for (auto& a : actions) d = std::max(d, a->getDuration());
  return RefPtr<Spawn>::adopt(new Spawn(std::move(actions), d));
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::update(float t) {
  double now = double(t) * duration_;
  for (size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    double d = actions_[i]->getDuration();
    bool finishes = t >= 1.0f || now + kTimeEpsilon >= d;
    if (finishes) {
      // Marked before the update: if the child stops this Spawn from inside, Spawn::stop passes
      // over it and the stop below is its only one.
      finished_[i] = true;
      actions_[i]->update(1.0f);
      actions_[i]->stop();
    } else {
      actions_[i]->update(float(now / d));
    }
  }
}

void Spawn::stop() {
  // finished_ is still empty if the action is stopped before it was ever started.
  for (size_t i = 0; i < actions_.size(); ++i)
    if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
  ActionInterval::stop();
}

// --- Repeat ---------------------------------------------------------------

RefPtr<Repeat> Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) return nullptr;
  return RefPtr<Repeat>::adopt(new Repeat(action, times));
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
  if (times_ == 0) return;
  double d = inner_->getDuration();
  double now = double(t) * duration_;
  // An inner action of 0.5 s repeated 3 times lasts 1.5 s; at t = 0.5, now is 0.75, so loop one
  // ends and loop two gets (0.75 - 0.5) / 0.5 = 0.5.
  while (completed_ < times_ && target_) {
    double loopEnd = d * (completed_ + 1);
    bool finishes = t >= 1.0f || now + kTimeEpsilon >= loopEnd;
    if (!finishes) {
      inner_->update(d > 0 ? float((now - d * completed_) / d) : 1.0f);
      return;
    }
    inner_->update(1.0f);
    inner_->stop();
    ++completed_;
    if (completed_ < times_ && target_) inner_->startWithTarget(target_);
  }
}

void Repeat::stop() {
  if (completed_ < times_) inner_->stop();
  ActionInterval::stop();
}

// --- RepeatForever ----------------------------------------------------------

RefPtr<RepeatForever> RepeatForever::create(ActionInterval* action) {
  if (!action) return nullptr;
  return RefPtr<RepeatForever>::adopt(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  inner_->step(dt);
  // Carry the overshoot into the next loop so the rhythm does not drift.
  int guard = 0;
  // With a 0.1 s inner action, a 0.25 s frame restarts it twice, carrying over 0.15 s and then
  // 0.05 s. The guard caps the restarts in one step at 1000.
  while (target_ && inner_->isDone() && guard++ < 1000) {
    double extra = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    if (extra > 1e-6 && inner_->getDuration() > 0) inner_->step(float(extra));
    // A zero-length action is done again as soon as it starts, so it is restarted once per step
    // rather than spinning here.
    if (inner_->getDuration() <= 0) break;
  }
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

}  // namespace engine

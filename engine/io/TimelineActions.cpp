#include "engine/io/TimelineActions.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/io/TimelineManager.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // as the interval actions use

// The actions cancels walk, for nested cancels at once: removing an action
// may destroy it (and more), which edits the run's own list.
std::vector<Action*>& cancelWalk() {
  static std::vector<Action*> walk;
  return walk;
}
}  // namespace

TimelineRun::TimelineRun(std::shared_ptr<const Timeline> timeline) : timeline_(std::move(timeline)) {
  actions_.reserve(timeline_->tracks.size() + 1);
}

void TimelineRun::cancel() {
  cancelled_ = true;
  if (actions_.empty()) return;
  RefPtr<TimelineRun> keepAlive(this);  // the last action may hold the last reference
  std::vector<Action*>& walk = cancelWalk();
  const size_t base = walk.size();
  walk.insert(walk.end(), actions_.begin(), actions_.end());
  const size_t end = walk.size();
  ActionManager* manager = Director::getInstance()->getActionManager();
  for (size_t i = base; i < end; ++i) {
    Action* action = walk[i];
    if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) manager->removeAction(action);
  }
  walk.resize(base);
}

TimelineRunAction::TimelineRunAction(float duration, TimelineRun* run) : ActionInterval(duration), run_(run) {
  run_->actions_.push_back(this);
}

TimelineRunAction::~TimelineRunAction() {
  auto& list = run_->actions_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

float TimelineRunAction::runTime(float t) const {
  return t >= 1.0f ? duration_ : float(std::min(elapsed_, double(duration_)));
}

TrackAction::TrackAction(size_t track, TimelineRun* run)
    : TimelineRunAction(run->timeline().duration, run), track_(run->timeline().tracks[track]) {}

RefPtr<TrackAction> TrackAction::create(size_t track, TimelineRun* run) {
  return RefPtr<TrackAction>::adopt(new TrackAction(track, run));
}

void TrackAction::update(float t) {
  if (!target_ || run_->isCancelled()) return;
  TrackValue value;
  if (track_.valueAt(runTime(t), value)) applyTrackValue(target_, track_.property, value);
}

TimelineClock::TimelineClock(TimelineRun* run, TimelineManager* manager)
    : TimelineRunAction(run->timeline().duration, run), manager_(manager) {}

RefPtr<TimelineClock> TimelineClock::create(TimelineRun* run, TimelineManager* manager) {
  return RefPtr<TimelineClock>::adopt(new TimelineClock(run, manager));
}

void TimelineClock::update(float t) {
  double now = runTime(t);
  const auto& callbacks = run_->timeline().callbacks;
  // Hold the root: a callback may remove it, and we still read it below.
  RefPtr<Node> root(target_);
  while (nextCallback_ < callbacks.size() && callbacks[nextCallback_].time <= now + kTimeEpsilon) {
    const TimelineCallbackKey& key = callbacks[nextCallback_++];
    if (key.callback) key.callback(root.get());
    if (run_->isCancelled()) return;  // the callback started another timeline or stopped this one
  }
  if (t >= 1.0f) manager_->finishRun(run_.get());
}

}  // namespace engine

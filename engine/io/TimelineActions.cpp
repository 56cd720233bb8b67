#include "engine/io/TimelineActions.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/io/TimelineManager.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // as the interval actions use
}

void TimelineRun::cancel() {
  cancelled_ = true;
  // Copy: removing an action may destroy it, which edits the list.
  std::vector<Action*> alive = actions_;
  ActionManager* manager = Director::getInstance()->getActionManager();
  for (Action* action : alive)
    if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) manager->removeAction(action);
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

TrackAction::TrackAction(std::shared_ptr<const Timeline> timeline, size_t track, TimelineRun* run)
    : TimelineRunAction(timeline->duration, run), timeline_(std::move(timeline)), track_(track) {}

RefPtr<TrackAction> TrackAction::create(std::shared_ptr<const Timeline> timeline, size_t track, TimelineRun* run) {
  return RefPtr<TrackAction>::adopt(new TrackAction(std::move(timeline), track, run));
}

void TrackAction::update(float t) {
  if (!target_ || run_->isCancelled()) return;
  TrackValue value;
  const TimelineTrack& track = timeline_->tracks[track_];
  if (track.valueAt(runTime(t), value)) applyTrackValue(target_, track.property, value);
}

TimelineClock::TimelineClock(std::shared_ptr<const Timeline> timeline, TimelineRun* run, TimelineManager* manager)
    : TimelineRunAction(timeline->duration, run), timeline_(std::move(timeline)), manager_(manager) {}

RefPtr<TimelineClock> TimelineClock::create(std::shared_ptr<const Timeline> timeline, TimelineRun* run,
                                            TimelineManager* manager) {
  return RefPtr<TimelineClock>::adopt(new TimelineClock(std::move(timeline), run, manager));
}

void TimelineClock::update(float t) {
  double now = runTime(t);
  const auto& callbacks = timeline_->callbacks;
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

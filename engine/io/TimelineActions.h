#pragma once
// The actions one run of a timeline is made of: a TrackAction on each
// animated node and a TimelineClock on the document root that fires the
// callbacks and reports the end. All of them belong to a TimelineRun,
// which can stop them at once (the next timeline replaces this one).
#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/io/Timeline.h"

namespace engine {

class TimelineManager;

class TimelineRun : public Ref {
 public:
  explicit TimelineRun(std::shared_ptr<const Timeline> timeline);
  // Stops every action of the run that is still alive.
  void cancel();
  bool isCancelled() const { return cancelled_; }
  const Timeline& timeline() const { return *timeline_; }

 private:
  friend class TimelineRunAction;
  // One hold for all the run's actions, which read the timeline through it.
  std::shared_ptr<const Timeline> timeline_;
  // Alive actions only: each adds itself when made and leaves when destroyed.
  std::vector<Action*> actions_;
  bool cancelled_ = false;
};

// Base of the two: joins the run for its lifetime.
class TimelineRunAction : public ActionInterval {
 protected:
  TimelineRunAction(float duration, TimelineRun* run);
  ~TimelineRunAction() override;
  // Seconds into the timeline, from the elapsed time (t loses precision).
  float runTime(float t) const;
  RefPtr<TimelineRun> run_;
};

class TrackAction : public TimelineRunAction {
 public:
  static RefPtr<TrackAction> create(size_t track, TimelineRun* run);
  void update(float t) override;

 private:
  TrackAction(size_t track, TimelineRun* run);
  const TimelineTrack& track_;  // in the run's timeline
};

class TimelineClock : public TimelineRunAction {
 public:
  static RefPtr<TimelineClock> create(TimelineRun* run, TimelineManager* manager);
  void update(float t) override;

 private:
  TimelineClock(TimelineRun* run, TimelineManager* manager);
  RefPtr<TimelineManager> manager_;  // kept while the run lasts, so callbacks may drop the last other hold
  size_t nextCallback_ = 0;
};

}  // namespace engine

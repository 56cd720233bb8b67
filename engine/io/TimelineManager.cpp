/*
 * Plays at most one timeline at a time on the nodes under a root. The constructor records the
 * value each animated property has at that moment. runTimeline stops the current run, puts back
 * recorded values the new timeline does not animate, applies the values at time 0, then starts one
 * action per track and a clock on the root. The clock calls finishRun, which applies the end
 * values, clears the run, notifies the callback and may start the next timeline. current_,
 * currentTimeline_ and runningName_ are set and cleared together.
 */
#include "engine/io/TimelineManager.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool sameProperty(const TimelineTrack& a, const TimelineTrack& b, Node* root) {
  return a.property == b.property && a.target(root) == b.target(root);
}

}  // namespace

TimelineManager::TimelineManager(Node* root, const std::string& file, TimelineList timelines)
    : root_(root), file_(file), timelines_(std::move(timelines)) {
  for (const auto& timeline : timelines_)
    for (const TimelineTrack& track : timeline->tracks) {
      // A property animated by three timelines gets one entry, made from the first track found.
      // The stored track pointer relies on timelines_ holding that timeline and its track list
      // unchanged.
      bool known = std::any_of(fileValues_.begin(), fileValues_.end(),
                               [&](const FileValue& f) { return sameProperty(*f.track, track, root_); });
      if (!known) fileValues_.push_back({&track, readTrackValue(track.target(root_), track.property)});
    }
}

RefPtr<TimelineManager> TimelineManager::create(Node* root, const std::string& file, TimelineList timelines) {
  if (!root) return nullptr;
  return RefPtr<TimelineManager>::adopt(new TimelineManager(root, file, std::move(timelines)));
}

std::shared_ptr<const Timeline> TimelineManager::findShared(const std::string& name) const {
  for (const auto& timeline : timelines_)
    if (timeline->name == name) return timeline;
  return nullptr;
}

const Timeline* TimelineManager::find(const std::string& name) const { return findShared(name).get(); }

float TimelineManager::getSequenceDuration(const std::string& name) const {
  if (const Timeline* timeline = find(name)) return timeline->duration;
  logError("layout \"%s\": no timeline named \"%s\"", file_.c_str(), name.c_str());
  return 0;
}

std::string TimelineManager::getAutoplayTimelineName() const {
  for (const auto& timeline : timelines_)
    if (timeline->autoplay) return timeline->name;
  return {};
}

std::vector<std::string> TimelineManager::getTimelineNames() const {
  std::vector<std::string> names;
  for (const auto& timeline : timelines_) names.push_back(timeline->name);
  return names;
}

void TimelineManager::stopTimeline() {
  // Cancel before dropping the reference: it marks the run, so an action of it that still gets an
  // update does nothing.
  if (current_) current_->cancel();
  current_ = nullptr;
  currentTimeline_ = nullptr;
  runningName_.clear();
}

void TimelineManager::restoreFileValuesOutside(const Timeline& timeline) {
  for (const FileValue& file : fileValues_) {
    bool animated = std::any_of(timeline.tracks.begin(), timeline.tracks.end(),
                                [&](const TimelineTrack& t) { return sameProperty(t, *file.track, root_); });
    if (!animated) applyTrackValue(file.track->target(root_), file.track->property, file.value);
  }
}

void TimelineManager::runTimeline(const std::string& name) {
  std::shared_ptr<const Timeline> timeline = findShared(name);
  if (!timeline) {
    logError("layout \"%s\": no timeline named \"%s\"", file_.c_str(), name.c_str());
    return;
  }
  RefPtr<TimelineManager> keepAlive(this);  // stopping the old run may drop the last hold on us
  stopTimeline();
  restoreFileValuesOutside(*timeline);
  current_ = makeRef<TimelineRun>(timeline);
  currentTimeline_ = timeline;
  runningName_ = name;
  for (size_t i = 0; i < timeline->tracks.size(); ++i) {
    const TimelineTrack& track = timeline->tracks[i];
    Node* node = track.target(root_);
    TrackValue start;
    if (track.valueAt(0, start)) applyTrackValue(node, track.property, start);
    node->runAction(TrackAction::create(i, current_));
  }
  root_->runAction(TimelineClock::create(current_, this));
}

void TimelineManager::finishRun(TimelineRun* run) {
  // A clock from a run that was already replaced or stopped must not end the current one.
  if (run != current_.get()) return;
  RefPtr<TimelineManager> keepAlive(this);
  // stopTimeline clears currentTimeline_, while the name and next are still needed after it.
  std::shared_ptr<const Timeline> timeline = currentTimeline_;
  // Tracks on other nodes may not have stepped yet this frame.
  for (const TimelineTrack& track : timeline->tracks) {
    TrackValue end;
    if (track.valueAt(timeline->duration, end)) applyTrackValue(track.target(root_), track.property, end);
  }
  // The run is cleared before the callback, so a timeline started there is not stopped afterwards.
  stopTimeline();
  lastCompleted_ = timeline->name;
  if (completed_) {
    CompletedCallback callback = completed_;  // it may replace itself
    callback(timeline->name);
  }
  // A timeline started by the callback wins: if it runs "b" while next is "c", "c" is not started.
  if (!timeline->next.empty() && !current_) runTimeline(timeline->next);
}

}  // namespace engine

#pragma once
// Runs the timelines of one layout document on its nodes. At most one
// timeline runs: starting one stops the tracks of the previous one and
// puts every property that only other timelines animate back to its value
// in the file. Values at time 0 are set at once, so nothing flashes before
// the first frame; callbacks fire once each, on the frame that reaches
// their time; the completed callback comes on the frame that reaches the
// end, after the end values are set. Runs while the root is in the running
// scene (a timeline started earlier begins when the root enters).
//
// The manager does not keep the root alive (the root usually keeps the
// manager as its user object): keep a manager no longer than its root.
// A running timeline keeps both alive, so its callbacks and the completed
// callback may remove the root or start another timeline.
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Timeline.h"
#include "engine/io/TimelineActions.h"

namespace engine {

class TimelineManager : public Ref {
 public:
  using CompletedCallback = std::function<void(const std::string& name)>;

  // Tracks and callbacks must be linked and resolved already; the current
  // values of the animated properties become their file values.
  static RefPtr<TimelineManager> create(Node* root, const std::string& file, TimelineList timelines);

  // An unknown name writes one error line and leaves the running one alone.
  void runTimeline(const std::string& name);
  void runAnimationsForSequenceNamed(const std::string& name) { runTimeline(name); }
  // Stops the running timeline where it is, without completion.
  void stopTimeline();

  bool hasTimeline(const std::string& name) const { return find(name) != nullptr; }
  // The timeline as linked to this document's nodes; null when unknown.
  std::shared_ptr<const Timeline> getTimeline(const std::string& name) const { return findShared(name); }
  // Seconds; 0 with an error line for an unknown name.
  float getSequenceDuration(const std::string& name) const;
  // Empty when none runs.
  const std::string& getRunningSequenceName() const { return runningName_; }
  const std::string& getLastCompletedSequenceName() const { return lastCompleted_; }
  // Empty when the document has no autoplay timeline.
  std::string getAutoplayTimelineName() const;
  std::vector<std::string> getTimelineNames() const;
  void setCompletedCallback(CompletedCallback callback) { completed_ = std::move(callback); }

  Node* getRootNode() const { return root_; }

 private:
  friend class TimelineClock;
  TimelineManager(Node* root, const std::string& file, TimelineList timelines);
  const Timeline* find(const std::string& name) const;
  std::shared_ptr<const Timeline> findShared(const std::string& name) const;
  void restoreFileValuesOutside(const Timeline& timeline);
  void finishRun(TimelineRun* run);

  struct FileValue {
    const TimelineTrack* track;  // the first track that animates this node property
    TrackValue value;
  };

  Node* root_;  // non-owning, see above
  std::string file_;
  TimelineList timelines_;
  std::vector<FileValue> fileValues_;
  RefPtr<TimelineRun> current_;
  std::shared_ptr<const Timeline> currentTimeline_;
  std::string runningName_;
  std::string lastCompleted_;
  CompletedCallback completed_;
};

}  // namespace engine

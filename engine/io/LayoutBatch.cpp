#include "engine/io/LayoutBatch.h"

#include <algorithm>

#include "engine/io/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // as the interval actions use
// A run a frame for a second of timeline: growing past it is rare.
constexpr size_t kRunsReserved = 64;

}  // namespace

LayoutBatch::LayoutBatch(std::string file, Ref* owner, LoaderRegistry loaders)
    : file_(std::move(file)), owner_(owner), loaders_(std::move(loaders)) {}

RefPtr<LayoutBatch> LayoutBatch::create(const std::string& file, Ref* owner, LoaderRegistry loaders) {
  return RefPtr<LayoutBatch>::adopt(new LayoutBatch(file, owner, std::move(loaders)));
}

void LayoutBatch::fill(size_t count, size_t mostMade) {
  // Starts then cost no allocation.
  playing_.reserve(std::max(playing_.capacity(), roots_.size() + count));
  runs_.reserve(std::max(runs_.capacity(), kRunsReserved));
  for (size_t made = 0; free_.size() < count && made < mostMade; ++made) {
    if (!parts_.empty() && !plays_) break;  // bursts only: the one read found the emitters
    if (!makeRead()) return;
  }
  for (const RefPtr<ParticleSystem>& system : bursts_) system->reserveBursts(count);
}

bool LayoutBatch::makeRead() {
  LayoutReader reader(loaders_);
  ReadParts parts;
  parts.root = reader.readNodeGraphFromFile(file_, owner_);
  if (!parts.root) return false;
  if (TimelineManager* timelines = reader.getAnimationManager()) {
    // The batch plays the timeline itself: the manager's held run goes.
    timelines->stopTimeline();
    std::shared_ptr<const Timeline> autoplay = timelines->getTimeline(timelines->getAutoplayTimelineName());
    if (autoplay && (!autoplay->tracks.empty() || !autoplay->callbacks.empty())) parts.timeline = std::move(autoplay);
  }
  if (parts_.empty()) plays_ = parts.timeline != nullptr;
  if (plays_ && !parts.timeline) return false;  // the reads of one file are alike
  if (parts.timeline && !startValuesTaken_) {
    startValuesTaken_ = true;
    for (const TimelineTrack& track : parts.timeline->tracks) {
      TrackValue value;
      if (!track.valueAt(0, value)) value = readTrackValue(track.target(parts.root), track.property);
      startValues_.push_back(std::move(value));
    }
  }
  if (parts.timeline) {
    const std::vector<TimelineTrack>& tracks = parts.timeline->tracks;
    parts.starts.reserve(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) {
      const TrackValue& value = startValues_[i];
      parts.starts.push_back(StartValue{tracks[i].target(parts.root),
                                        tracks[i].property,
                                        value.x,
                                        value.y,
                                        {trackChannel(value.x), trackChannel(value.y), trackChannel(value.z)},
                                        uint32_t(i)});
    }
  }
  if (!emittersTaken_) {
    emittersTaken_ = true;
    takeEmitters(parts.root, parts.root, AffineTransform::identity());
  }
  // The burst systems emit for every read.
  parts.root->findDescendant([](Node* node) {
    if (dynamic_cast<ParticleSystem*>(node)) node->setVisible(false);
    return false;
  });
  applyStarts(parts);  // a free read holds its time-0 values
  free_.push_back(uint32_t(roots_.size()));
  roots_.push_back(parts.root.get());
  parts_.push_back(std::move(parts));
  return true;
}

void LayoutBatch::takeEmitters(Node* root, Node* node, const AffineTransform& toRoot) {
  const AffineTransform here = node == root ? toRoot : toRoot.concat(node->getNodeToParentTransform());
  if (auto* system = dynamic_cast<ParticleSystem*>(node); system && node != root) {
    RefPtr<ParticleSystem> bursts = ParticleSystem::createForBursts(system->getConfig(), system->getTexture());
    if (bursts) {
      // From the root's position, in the batch's space: the root's own
      // scale and turn are the file's for every read.
      emitters_.push_back(Emitter{root->getNodeToParentTransform().apply(here.apply(Vec2())) - root->getPosition()});
      addChild(bursts);
      bursts_.push_back(bursts);
    }
  }
  for (const auto& child : node->getChildren()) takeEmitters(root, child, here);
}

Node* LayoutBatch::start(const Vec2& position) {
  if (parts_.empty() && !makeRead()) return nullptr;
  if (!plays_) {
    for (size_t i = 0; i < emitters_.size(); ++i) bursts_[i]->burstAt(position + emitters_[i].offset);
    return parts_.front().root.get();
  }
  if (free_.empty() && !makeRead()) return nullptr;
  const uint32_t index = free_.back();
  free_.pop_back();
  Node* root = roots_[index];
  root->setPosition(position);
  for (size_t i = 0; i < emitters_.size(); ++i) bursts_[i]->burstAt(position + emitters_[i].offset);
  playing_.push_back(index);
  const uint64_t now = Director::getInstance()->getScheduler()->getUpdateCount();
  if (runs_.empty() || runs_.back().startUpdate != now) runs_.push_back(Run{now, 0});
  ++runs_.back().count;
  return root;
}

void LayoutBatch::applyStarts(const ReadParts& parts) const {
  for (const StartValue& value : parts.starts) applyStart(value);
}

void LayoutBatch::applyStart(const StartValue& start) const {
  Node* node = start.node;
  switch (start.property) {
    case TrackProperty::Position: node->setPosition(start.x, start.y); break;
    case TrackProperty::Scale: node->setScale(start.x, start.y); break;
    case TrackProperty::ScaleX: node->setScaleX(start.x); break;
    case TrackProperty::ScaleY: node->setScaleY(start.x); break;
    case TrackProperty::Rotation: node->setRotation(start.x); break;
    case TrackProperty::Opacity: node->setOpacity(start.channels[0]); break;
    case TrackProperty::Visible: node->setVisible(start.x != 0); break;
    case TrackProperty::Color: node->setColor(Color3B(start.channels[0], start.channels[1], start.channels[2])); break;
    case TrackProperty::SpriteFrame: applyTrackValue(node, start.property, startValues_[start.track]); break;
  }
}

bool LayoutBatch::step(size_t run, size_t first, float dt) {
  // Every read of the file has the same keys and times: the first's
  // timeline tells them for the run. Each read's own targets and callbacks
  // are its own. Held by parts_ for the batch's life, whatever a callback starts.
  const Timeline& timeline = *parts_[playing_[first]].timeline;
  const double elapsed = runs_[run].elapsed += dt;
  const bool ends = timeline.duration <= 0 || elapsed + kTimeEpsilon >= timeline.duration;
  const float now = ends ? timeline.duration : float(elapsed);
  const size_t tracks = timeline.tracks.size();
  values_.resize(tracks);
  valued_.resize(tracks);
  for (size_t i = 0; i < tracks; ++i) valued_[i] = timeline.tracks[i].valueAt(now, values_[i]);
  const size_t fromCallback = runs_[run].nextCallback;
  size_t toCallback = fromCallback;
  while (toCallback < timeline.callbacks.size() && timeline.callbacks[toCallback].time <= now + kTimeEpsilon)
    ++toCallback;
  runs_[run].nextCallback = uint32_t(toCallback);
  // A callback may start reads of this batch: the lists may grow under us.
  const size_t count = runs_[run].count;
  for (size_t k = 0; k < count; ++k) {
    const uint32_t index = playing_[first + k];
    Node* root = roots_[index];
    {
      const ReadParts& parts = parts_[index];
      for (size_t i = 0; i < tracks; ++i)
        if (valued_[i]) applyTrackValue(parts.starts[i].node, timeline.tracks[i].property, values_[i]);
    }
    for (size_t next = fromCallback; next < toCallback; ++next) {
      const TimelineCallbackKey& key = parts_[index].timeline->callbacks[next];
      if (key.callback) key.callback(root);
    }
    if (!ends) continue;
    // Put away ready for the next start, while its nodes are at hand.
    applyStarts(parts_[index]);
    free_.push_back(index);
  }
  return ends;
}

void LayoutBatch::onEnter() {
  Node::onEnter();
  // Once for the level: an idle step costs next to nothing.
  scheduleUpdate();
}

void LayoutBatch::update(float dt) {
  if (playing_.empty()) return;
  RefPtr<Node> keepAlive(this);  // a callback may drop the last other hold
  const uint64_t now = Director::getInstance()->getScheduler()->getUpdateCount();
  // Runs a callback starts come after these and play from the next update.
  const size_t runs = runs_.size();
  size_t first = 0, ended = 0, endedRuns = 0;
  for (size_t run = 0; run < runs && runs_[run].startUpdate < now; ++run) {
    const size_t count = runs_[run].count;
    // An earlier run is never behind a later one: the ones that end lead.
    if (step(run, first, dt) && endedRuns == run) {
      ended += count;
      ++endedRuns;
    }
    first += count;
  }
  playing_.erase(playing_.begin(), playing_.begin() + std::ptrdiff_t(ended));
  runs_.erase(runs_.begin(), runs_.begin() + std::ptrdiff_t(endedRuns));
}

void LayoutBatch::draw(DisplayList& list, const VisitState& state) {
  for (uint32_t index : playing_) roots_[index]->visit(list, state);
}

}  // namespace engine

#include "engine/io/LayoutBatch.h"

#include <algorithm>

#include "engine/io/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // as the interval actions use

}  // namespace

LayoutBatch::LayoutBatch(std::string file, Ref* owner, LoaderRegistry loaders)
    : file_(std::move(file)), owner_(owner), loaders_(std::move(loaders)) {}

RefPtr<LayoutBatch> LayoutBatch::create(const std::string& file, Ref* owner, LoaderRegistry loaders) {
  return RefPtr<LayoutBatch>::adopt(new LayoutBatch(file, owner, std::move(loaders)));
}

void LayoutBatch::fill(size_t count, size_t mostMade) {
  // Starts then cost no allocation.
  playing_.reserve(std::max(playing_.capacity(), reads_.size() + count));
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
  free_.push_back(uint32_t(reads_.size()));
  reads_.push_back(Read{parts.root.get()});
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
  Read& read = reads_[index];
  read.root->setPosition(position);
  for (size_t i = 0; i < emitters_.size(); ++i) bursts_[i]->burstAt(position + emitters_[i].offset);
  read.elapsed = 0;
  read.nextCallback = 0;
  read.startUpdate = Director::getInstance()->getScheduler()->getUpdateCount();
  playing_.push_back(index);
  return read.root;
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
    case TrackProperty::Color:
      node->setColor(Color3B(start.channels[0], start.channels[1], start.channels[2]));
      break;
    case TrackProperty::SpriteFrame: applyTrackValue(node, start.property, startValues_[start.track]); break;
  }
}

bool LayoutBatch::step(size_t index, float dt) {
  // Held by parts_ for the batch's life, whatever a callback starts.
  const Timeline* timeline = parts_[index].timeline.get();
  Node* root = reads_[index].root;
  if (!timeline) return true;
  double& elapsed = reads_[index].elapsed;
  elapsed += dt;
  const bool ends = timeline->duration <= 0 || elapsed + kTimeEpsilon >= timeline->duration;
  const float now = ends ? timeline->duration : float(elapsed);
  for (const TimelineTrack& track : timeline->tracks) {
    TrackValue value;
    if (track.valueAt(now, value)) applyTrackValue(track.target(root), track.property, value);
  }
  // A callback may start reads of this batch: the lists may grow under us.
  for (size_t next = reads_[index].nextCallback; next < timeline->callbacks.size(); ++next) {
    const TimelineCallbackKey& key = timeline->callbacks[next];
    if (key.time > now + kTimeEpsilon) break;
    reads_[index].nextCallback = uint32_t(next + 1);
    if (key.callback) key.callback(root);
  }
  // Put away ready for the next start, while its nodes are at hand.
  if (ends) applyStarts(parts_[index]);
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
  const size_t count = playing_.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = playing_[i];
    const bool ended = reads_[index].startUpdate < now && step(index, dt);
    if (ended)
      free_.push_back(index);
    else
      playing_[kept++] = index;
  }
  // Reads a callback started play on after the others.
  playing_.erase(playing_.begin() + std::ptrdiff_t(kept), playing_.begin() + std::ptrdiff_t(count));
}

void LayoutBatch::draw(DisplayList& list, const VisitState& state) {
  for (uint32_t index : playing_) reads_[index].root->visit(list, state);
}

}  // namespace engine
